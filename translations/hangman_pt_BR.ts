<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TCatalogue</name>
    <message>
        <source>Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Roupas</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Informática</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Fruits</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Inventions</source>
        <translation>Invenções</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Professions</source>
        <translation>Profissões</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Esportes</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transportes</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Legumes</translation>
    </message>
    <message>
        <source>World Capitals</source>
        <translation>Capitais do mundo</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Coisas</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corpo</translation>
    </message>
    <message>
        <source>Feelings</source>
        <translation>Sentimentos</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natureza</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>All words</source>
        <translation>Todas as palavras</translation>
    </message>
    <message>
        <source>Everyday words</source>
        <translation>Palavras do dia a dia</translation>
    </message>
</context>
<context>
    <name>TChooseWords</name>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation>Arquivos KVTML (*.kvtml)</translation>
    </message>
</context>
<context>
    <name>TDicForm</name>
    <message>
        <source>Select a dictionary</source>
        <translation>Escolha um dicionário</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic);;Text files (*.txt);;Any file (*)</source>
        <translation>Dicionários (*.dic);;Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Not enough memory to load %1</source>
        <translation>Memória insuficiente para carregar %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>No web browser could open the page about the game.
Its address is %1</source>
        <translation>Nenhum navegador conseguiu abrir a página sobre o jogo.
O endereço é %1</translation>
    </message>
    <message>
        <source>You are sentenced to die in the 
gallows unless you can guess the 
secret word in  the maximum 
number of guesses or less!

Drag the &quot;Level&quot; trackbar pointer to 
change difficulty level. 

Click the &quot;New Game&quot; button to 
begin play. 

At the highest level, you are very 
likely to die!</source>
        <translation>Você foi condenado à forca, a 
não ser que adivinhe a palavra 
secreta sem passar do número 
máximo de erros!

Arraste o controle &quot;Nível&quot; para 
mudar a dificuldade. 

Clique no botão &quot;Novo jogo&quot; para 
começar. 

No nível mais alto, você tem 
tudo para acabar enforcado!</translation>
    </message>
    <message>
        <source>Hangman - with the Tricky level</source>
        <translation>Jogo da forca - com o nível Trapaceiro</translation>
    </message>
    <message>
        <source>Hangman</source>
        <translation>Jogo da forca</translation>
    </message>
    <message>
        <source>Hangman - Two Players</source>
        <translation>Jogo da forca - Dois jogadores</translation>
    </message>
    <message>
        <source>Hangman - The Computer Guesses Your Word</source>
        <translation>Jogo da forca - O computador adivinha sua palavra</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Forca</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>The longest word, 3 to 10 letters; level 10 is Tricky</source>
        <translation>A palavra mais longa, de 3 a 10 letras; o nível 10 é Trapaceiro</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Convict</source>
        <translation>Condenado</translation>
    </message>
    <message>
        <source>Convict:</source>
        <translation>Condenado:</translation>
    </message>
    <message>
        <source>Mistakes left</source>
        <translation>Erros restantes</translation>
    </message>
    <message>
        <source>Enter a letter</source>
        <translation>Digite uma letra</translation>
    </message>
    <message>
        <source>Correct guesses so far</source>
        <translation>Letras certas</translation>
    </message>
    <message>
        <source>All guesses so far</source>
        <translation>Letras já tentadas</translation>
    </message>
    <message>
        <source>About the game of Hangman</source>
        <translation>Sobre o jogo da forca</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 no navegador</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>The words New Game draws from</source>
        <translation>As palavras que Novo jogo sorteia</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Hint text</source>
        <translation>Texto da dica</translation>
    </message>
    <message>
        <source>No hints at the Tricky level</source>
        <translation>Sem dicas no nível Trapaceiro</translation>
    </message>
    <message>
        <source>This word has no hint</source>
        <translation>Esta palavra não tem dica</translation>
    </message>
    <message>
        <source>Shows a hint for the secret word</source>
        <translation>Mostra uma dica sobre a palavra secreta</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>A hint was used.</source>
        <translation>Uma dica foi usada.</translation>
    </message>
    <message>
        <source>No hint was used.</source>
        <translation>Nenhuma dica foi usada.</translation>
    </message>
</context>
<context>
    <name>TGetWordDlg</name>
    <message>
        <source>Hangman - Enter the secret word</source>
        <translation>Jogo da forca - Digite a palavra secreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Secret word entry</source>
        <translation>Entrada da palavra secreta</translation>
    </message>
    <message>
        <source>The &quot;Convict&quot;  may be peeking,  do not show the secret word</source>
        <translation>O &quot;Condenado&quot; pode estar espiando, não mostre a palavra</translation>
    </message>
    <message>
        <source>Hide the secret word</source>
        <translation>Esconder a palavra secreta</translation>
    </message>
    <message>
        <source>Secret word</source>
        <translation>Palavra secreta</translation>
    </message>
    <message numerus="yes">
        <source>Hangman - Enter a secret word up to %n characters</source>
        <translation>
            <numerusform>Jogo da forca - Uma palavra secreta de até %n letra</numerusform>
            <numerusform>Jogo da forca - Uma palavra secreta de até %n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>Word may not exceed %1 at current level
Try again</source>
        <translation>Neste nível, no máximo %1 letras
Tente de novo</translation>
    </message>
    <message>
        <source>Sorry, that word is not recognized here, try again</source>
        <translation>Desculpe, não conhecemos essa palavra, tente de novo</translation>
    </message>
</context>
<context>
    <name>TGuessWording</name>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Nenhuma peça da forca desenhada</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 de %2 peças desenhadas: %3</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 erro</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 erros</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Você ainda pode errar %n vez!</numerusform>
            <numerusform>Você ainda pode errar %n vezes!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has %n mistakes left!</source>
        <translation>
            <numerusform>Computador: ainda %n erro!</numerusform>
            <numerusform>Computador: ainda %n erros!</numerusform>
        </translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The word was %1)</source>
        <translation>Ai, ai, adeus!
(A palavra era %1)</translation>
    </message>
    <message>
        <source>There is no word of %1 letters in the dictionary</source>
        <translation>Não há nenhuma palavra de %1 letras no dicionário</translation>
    </message>
    <message>
        <source>Max word size %1</source>
        <translation>Tamanho máx. %1</translation>
    </message>
    <message>
        <source>Max mistakes %1</source>
        <translation>Erros máx. %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 já foi tentada.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2.</source>
        <translation>%1 está na palavra. %2.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2 left.</source>
        <translation>%1 não está na palavra. Restam %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. Your lucky guesses have earned you a reprieve (this time).</source>
        <translation>%1 está na palavra. %2. Sua sorte lhe valeu o perdão (desta vez).</translation>
    </message>
    <message>
        <source>%1 is not in the word. You&apos;re dead! Oh, oh Goodbye! (The word was %2)</source>
        <translation>%1 não está na palavra. Você morreu! Ai, ai, adeus! (A palavra era %2)</translation>
    </message>
    <message>
        <source>The game is over. Press New Game to play again.</source>
        <translation>O jogo acabou. Pressione Novo jogo para jogar de novo.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Essa tecla</translation>
    </message>
    <message>
        <source>%1 is not a letter.</source>
        <translation>%1 não é uma letra.</translation>
    </message>
    <message>
        <source>New game: a word of %1 letters, %2 allowed.</source>
        <translation>Novo jogo: uma palavra de %1 letras, %2 permitidos.</translation>
    </message>
    <message>
        <source>New game: there is no word of %1 letters in the dictionary.</source>
        <translation>Novo jogo: não há nenhuma palavra de %1 letras no dicionário.</translation>
    </message>
    <message>
        <source>Level %1, Tricky: words of up to %2 letters, %3 allowed.</source>
        <translation>Nível %1, Trapaceiro: palavras de até %2 letras, %3 permitidos.</translation>
    </message>
    <message>
        <source>Level %1: words of up to %2 letters, %3 allowed.</source>
        <translation>Nível %1: palavras de até %2 letras, %3 permitidos.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1</source>
        <translation>O computador adivinhou sua palavra: %1</translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The computer got no further than %1)</source>
        <translation>Ai, ai, adeus!
(O computador não passou de %1)</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1.
The computer gives up: check the letters you marked.</source>
        <translation>Nenhuma palavra do dicionário combina com %1.
O computador desiste: confira as letras que você marcou.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1
with none of the letters %2.
The computer gives up: check the letters you marked.</source>
        <translation>Nenhuma palavra do dicionário combina com %1
sem nenhuma das letras %2.
O computador desiste: confira as letras que você marcou.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1. Press New Game to play again.</source>
        <translation>O computador adivinhou sua palavra: %1. Pressione Novo jogo para jogar de novo.</translation>
    </message>
    <message>
        <source>Oh, oh Goodbye! (The computer got no further than %1). Press New Game to play again.</source>
        <translation>Ai, ai, adeus! (O computador não passou de %1). Pressione Novo jogo para jogar de novo.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Nenhuma palavra do dicionário combina com %1. O computador desiste: confira as letras que você marcou. Pressione Novo jogo para jogar de novo.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1 with none of the letters %2. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Nenhuma palavra do dicionário combina com %1 sem nenhuma das letras %2. O computador desiste: confira as letras que você marcou. Pressione Novo jogo para jogar de novo.</translation>
    </message>
    <message>
        <source>Game ended. Press New Game to play again.</source>
        <translation>Jogo encerrado. Pressione Novo jogo para jogar de novo.</translation>
    </message>
    <message>
        <source>The computer guesses %1. Mark each of the %2 letters of your word that is %1, with Tab and Space, then press Enter. Press Enter with none marked if %1 is not in your word.</source>
        <translation>O computador chuta %1. Marque cada uma das %2 letras da sua palavra que é %1, com Tab e Espaço, e pressione Enter. Pressione Enter sem marcar nada se %1 não está na sua palavra.</translation>
    </message>
    <message>
        <source>Letter %1 of %2, %3</source>
        <translation>Letra %1 de %2, %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aberta</translation>
    </message>
    <message>
        <source>How many letters are in your word? From %1 to %2; %2 is chosen. Press Enter to accept.</source>
        <translation>Quantas letras tem sua palavra? De %1 a %2; %2 está escolhido. Pressione Enter para aceitar.</translation>
    </message>
    <message>
        <source>Your lucky guesses have earned
you a reprieve (this time)</source>
        <translation>Sua sorte lhe valeu
o perdão (desta vez)</translation>
    </message>
    <message>
        <source>You&apos;re dead!</source>
        <translation>Você morreu!</translation>
    </message>
    <message>
        <source>It guesses</source>
        <translation>Ele chuta</translation>
    </message>
    <message>
        <source>Your word so far</source>
        <translation>Sua palavra até agora</translation>
    </message>
    <message>
        <source>The computer&apos;s guesses</source>
        <translation>Os chutes do computador</translation>
    </message>
    <message>
        <source>How many letters are in your word?</source>
        <translation>Quantas letras tem sua palavra?</translation>
    </message>
    <message>
        <source>The computer guessed
your word</source>
        <translation>O computador adivinhou
sua palavra</translation>
    </message>
    <message>
        <source>The computer is dead!</source>
        <translation>O computador morreu!</translation>
    </message>
    <message>
        <source>No word fits</source>
        <translation>Nenhuma palavra combina</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Jogo encerrado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It means: %1</source>
        <translation>Significa: %1</translation>
    </message>
</context>
<context>
    <name>THPiece</name>
    <message>
        <source>ground beam</source>
        <translation>base</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>poste</translation>
    </message>
    <message>
        <source>cross beam</source>
        <translation>travessa</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>corda</translation>
    </message>
    <message>
        <source>head</source>
        <translation>cabeça</translation>
    </message>
    <message>
        <source>body</source>
        <translation>corpo</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>braço esquerdo</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>braço direito</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>perna esquerda</translation>
    </message>
    <message>
        <source>left foot</source>
        <translation>pé esquerdo</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>perna direita</translation>
    </message>
    <message>
        <source>right foot</source>
        <translation>pé direito</translation>
    </message>
</context>
<context>
    <name>THumanScoreDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>The Convict guessed the letter </source>
        <translation>O Condenado chutou a letra </translation>
    </message>
    <message>
        <source>Guessed letter</source>
        <translation>Letra chutada</translation>
    </message>
    <message>
        <source>Check each box where the letter belongs, then click OK</source>
        <translation>Marque cada casa onde a letra entra e clique em OK</translation>
    </message>
    <message>
        <source>Letters of the secret word</source>
        <translation>Letras da palavra secreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TLengthDlg</name>
    <message>
        <source>Hangman - Your secret word</source>
        <translation>Jogo da forca - Sua palavra secreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TLetterBand</name>
    <message>
        <source>Letter keys</source>
        <translation>Teclas das letras</translation>
    </message>
</context>
<context>
    <name>TLetterKey</name>
    <message>
        <source>%1, in the word</source>
        <translation>%1, na palavra</translation>
    </message>
    <message>
        <source>%1, not in the word</source>
        <translation>%1, não está na palavra</translation>
    </message>
    <message>
        <source>%1, not tried</source>
        <translation>%1, ainda não tentada</translation>
    </message>
</context>
<context>
    <name>TPlayerWordsText</name>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>damaged at line %1</source>
        <translation>danificado na linha %1</translation>
    </message>
    <message>
        <source>no word of 3 to 10 letters</source>
        <translation>nenhuma palavra de 3 a 10 letras</translation>
    </message>
    <message>
        <source>The word list %1 cannot be played: %2.</source>
        <translation>A lista de palavras %1 não serve para jogar: %2.</translation>
    </message>
    <message>
        <source>The game plays %1 instead.</source>
        <translation>O jogo usa %1 no lugar dela.</translation>
    </message>
    <message>
        <source>Too short (fewer than 3 letters): %1</source>
        <translation>Curtas demais (menos de 3 letras): %1</translation>
    </message>
    <message>
        <source>Too long (more than 10 letters): %1</source>
        <translation>Longas demais (mais de 10 letras): %1</translation>
    </message>
    <message>
        <source>Not one word (an apostrophe, a hyphen or a digit inside): %1</source>
        <translation>Não é uma palavra só (um apóstrofo, um hífen ou um dígito no meio): %1</translation>
    </message>
    <message>
        <source>A letter that cannot be played: %1</source>
        <translation>Uma letra que não pode ser jogada: %1</translation>
    </message>
    <message>
        <source>Word list %1</source>
        <translation>Lista de palavras %1</translation>
    </message>
    <message>
        <source>Words that play: %1</source>
        <translation>Palavras que valem: %1</translation>
    </message>
    <message>
        <source>Words skipped: %1</source>
        <translation>Palavras ignoradas: %1</translation>
    </message>
</context>
<context>
    <name>TQtDicUI</name>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>Arquivo de dicionário %1 não encontrado</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>Substituir %1?</translation>
    </message>
    <message>
        <source>Save %1?</source>
        <translation>Salvar %1?</translation>
    </message>
</context>
<context>
    <name>TTeacherList</name>
    <message>
        <source>it holds no word of 3 to 10 letters a-z</source>
        <translation>ela não tem nenhuma palavra de 3 a 10 letras a-z</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>Não é possível jogar com %1: %2</translation>
    </message>
</context>
</TS>
