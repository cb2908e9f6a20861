<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
    <message numerus="yes">
        <source>There is no word of %n letters in the dictionary</source>
        <translation>
            <numerusform>Não há nenhuma palavra de %n letra no dicionário</numerusform>
            <numerusform>Não há nenhuma palavra de %n letras no dicionário</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Você ainda pode errar %n vez!</numerusform>
            <numerusform>Você ainda pode errar %n vezes!</numerusform>
        </translation>
    </message>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Nenhuma peça da forca desenhada</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 de %2 peças desenhadas: %3</translation>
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
</TS>
