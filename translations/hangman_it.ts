<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>TCatalogue</name>
    <message>
        <source>Animals</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Abbigliamento</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Informatica</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Valute</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Fruits</source>
        <translation>Frutta</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Inventions</source>
        <translation>Invenzioni</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Professions</source>
        <translation>Professioni</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Trasporti</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Verdure</translation>
    </message>
    <message>
        <source>World Capitals</source>
        <translation>Capitali del mondo</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Cose</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corpo</translation>
    </message>
    <message>
        <source>Feelings</source>
        <translation>Sentimenti</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Luoghi</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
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
        <translation>Tutte le parole</translation>
    </message>
    <message>
        <source>Everyday words</source>
        <translation>Parole di tutti i giorni</translation>
    </message>
</context>
<context>
    <name>TChooseWords</name>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation>File KVTML (*.kvtml)</translation>
    </message>
</context>
<context>
    <name>TDicForm</name>
    <message>
        <source>Select a dictionary</source>
        <translation>Scegli un dizionario</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic);;Text files (*.txt);;Any file (*)</source>
        <translation>Dizionari (*.dic);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Not enough memory to load %1</source>
        <translation>Memoria insufficiente per caricare %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>No web browser could open the page about the game.
Its address is %1</source>
        <translation>Nessun browser è riuscito ad aprire la pagina sul gioco.
L&apos;indirizzo è %1</translation>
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
        <translation>Sei condannato a morire sulla 
forca, a meno che tu non 
indovini la parola segreta entro 
il numero massimo di errori!

Trascina il cursore &quot;Livello&quot; per 
cambiare la difficoltà. 

Fai clic su &quot;Nuova partita&quot; per 
cominciare. 

Al livello più alto, con ogni 
probabilità ci lasci la pelle!</translation>
    </message>
    <message>
        <source>Hangman - with the Tricky level</source>
        <translation>L&apos;impiccato - con il livello Perfido</translation>
    </message>
    <message>
        <source>Hangman</source>
        <translation>L&apos;impiccato</translation>
    </message>
    <message>
        <source>Hangman - Two Players</source>
        <translation>L&apos;impiccato - Due giocatori</translation>
    </message>
    <message>
        <source>Hangman - The Computer Guesses Your Word</source>
        <translation>L&apos;impiccato - Il computer indovina la tua parola</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Forca</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>The longest word, 3 to 10 letters; level 10 is Tricky</source>
        <translation>La parola più lunga, da 3 a 10 lettere; il livello 10 è Perfido</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Convict</source>
        <translation>Condannato</translation>
    </message>
    <message>
        <source>Convict:</source>
        <translation>Condannato:</translation>
    </message>
    <message>
        <source>Mistakes left</source>
        <translation>Errori rimasti</translation>
    </message>
    <message>
        <source>Enter a letter</source>
        <translation>Scrivi una lettera</translation>
    </message>
    <message>
        <source>Correct guesses so far</source>
        <translation>Lettere indovinate</translation>
    </message>
    <message>
        <source>All guesses so far</source>
        <translation>Lettere giocate</translation>
    </message>
    <message>
        <source>About the game of Hangman</source>
        <translation>Informazioni sul gioco dell&apos;impiccato</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Apre %1 nel browser</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>The words New Game draws from</source>
        <translation>Le parole tra cui Nuova partita sceglie</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indizio</translation>
    </message>
    <message>
        <source>Hint text</source>
        <translation>Testo dell&apos;indizio</translation>
    </message>
    <message>
        <source>No hints at the Tricky level</source>
        <translation>Nessun indizio al livello Perfido</translation>
    </message>
    <message>
        <source>This word has no hint</source>
        <translation>Questa parola non ha indizi</translation>
    </message>
    <message>
        <source>Shows a hint for the secret word</source>
        <translation>Mostra un indizio sulla parola segreta</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indizio: %1</translation>
    </message>
    <message>
        <source>A hint was used.</source>
        <translation>È stato usato un indizio.</translation>
    </message>
    <message>
        <source>No hint was used.</source>
        <translation>Non è stato usato nessun indizio.</translation>
    </message>
</context>
<context>
    <name>TGetWordDlg</name>
    <message>
        <source>Hangman - Enter the secret word</source>
        <translation>L&apos;impiccato - Scrivi la parola segreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Secret word entry</source>
        <translation>Inserimento della parola segreta</translation>
    </message>
    <message>
        <source>The &quot;Convict&quot;  may be peeking,  do not show the secret word</source>
        <translation>Il &quot;Condannato&quot; potrebbe sbirciare, non mostrare la parola</translation>
    </message>
    <message>
        <source>Hide the secret word</source>
        <translation>Nascondi la parola segreta</translation>
    </message>
    <message>
        <source>Secret word</source>
        <translation>Parola segreta</translation>
    </message>
    <message numerus="yes">
        <source>Hangman - Enter a secret word up to %n characters</source>
        <translation>
            <numerusform>L&apos;impiccato - Una parola segreta di al massimo %n lettera</numerusform>
            <numerusform>L&apos;impiccato - Una parola segreta di al massimo %n lettere</numerusform>
        </translation>
    </message>
    <message>
        <source>Word may not exceed %1 at current level
Try again</source>
        <translation>A questo livello, al massimo %1 lettere
Riprova</translation>
    </message>
    <message>
        <source>Sorry, that word is not recognized here, try again</source>
        <translation>Spiacente, questa parola qui non la conosciamo, riprova</translation>
    </message>
</context>
<context>
    <name>TGuessWording</name>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Nessun pezzo della forca disegnato</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 pezzi su %2 disegnati: %3</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 errore</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 errori</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Ti resta %n errore!</numerusform>
            <numerusform>Ti restano %n errori!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has %n mistakes left!</source>
        <translation>
            <numerusform>Al computer resta %n errore!</numerusform>
            <numerusform>Al computer restano %n errori!</numerusform>
        </translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The word was %1)</source>
        <translation>Oh, oh, addio!
(La parola era %1)</translation>
    </message>
    <message>
        <source>There is no word of %1 letters in the dictionary</source>
        <translation>Nel dizionario non c&apos;è nessuna parola di %1 lettere</translation>
    </message>
    <message>
        <source>Max word size %1</source>
        <translation>Lunghezza max %1</translation>
    </message>
    <message>
        <source>Max mistakes %1</source>
        <translation>Errori max %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 è già stata provata.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2.</source>
        <translation>%1 è nella parola. %2.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2 left.</source>
        <translation>%1 non è nella parola. Restano %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. Your lucky guesses have earned you a reprieve (this time).</source>
        <translation>%1 è nella parola. %2. La fortuna ti ha guadagnato la grazia (per stavolta).</translation>
    </message>
    <message>
        <source>%1 is not in the word. You&apos;re dead! Oh, oh Goodbye! (The word was %2)</source>
        <translation>%1 non è nella parola. Sei morto! Oh, oh, addio! (La parola era %2)</translation>
    </message>
    <message>
        <source>The game is over. Press New Game to play again.</source>
        <translation>La partita è finita. Premi Nuova partita per giocare ancora.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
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
        <translation>Canc</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Quel tasto</translation>
    </message>
    <message>
        <source>%1 is not a letter.</source>
        <translation>%1 non è una lettera.</translation>
    </message>
    <message>
        <source>New game: a word of %1 letters, %2 allowed.</source>
        <translation>Nuova partita: una parola di %1 lettere, %2 ammessi.</translation>
    </message>
    <message>
        <source>New game: there is no word of %1 letters in the dictionary.</source>
        <translation>Nuova partita: nel dizionario non c&apos;è nessuna parola di %1 lettere.</translation>
    </message>
    <message>
        <source>Level %1, Tricky: words of up to %2 letters, %3 allowed.</source>
        <translation>Livello %1, Perfido: parole fino a %2 lettere, %3 ammessi.</translation>
    </message>
    <message>
        <source>Level %1: words of up to %2 letters, %3 allowed.</source>
        <translation>Livello %1: parole fino a %2 lettere, %3 ammessi.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1</source>
        <translation>Il computer ha indovinato la tua parola: %1</translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The computer got no further than %1)</source>
        <translation>Oh, oh, addio!
(Il computer non è andato oltre %1)</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1.
The computer gives up: check the letters you marked.</source>
        <translation>Nessuna parola del dizionario corrisponde a %1.
Il computer si arrende: controlla le lettere che hai segnato.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1
with none of the letters %2.
The computer gives up: check the letters you marked.</source>
        <translation>Nessuna parola del dizionario corrisponde a %1
senza nessuna delle lettere %2.
Il computer si arrende: controlla le lettere che hai segnato.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1. Press New Game to play again.</source>
        <translation>Il computer ha indovinato la tua parola: %1. Premi Nuova partita per giocare ancora.</translation>
    </message>
    <message>
        <source>Oh, oh Goodbye! (The computer got no further than %1). Press New Game to play again.</source>
        <translation>Oh, oh, addio! (Il computer non è andato oltre %1). Premi Nuova partita per giocare ancora.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Nessuna parola del dizionario corrisponde a %1. Il computer si arrende: controlla le lettere che hai segnato. Premi Nuova partita per giocare ancora.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1 with none of the letters %2. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Nessuna parola del dizionario corrisponde a %1 senza nessuna delle lettere %2. Il computer si arrende: controlla le lettere che hai segnato. Premi Nuova partita per giocare ancora.</translation>
    </message>
    <message>
        <source>Game ended. Press New Game to play again.</source>
        <translation>Partita interrotta. Premi Nuova partita per giocare ancora.</translation>
    </message>
    <message>
        <source>The computer guesses %1. Mark each of the %2 letters of your word that is %1, with Tab and Space, then press Enter. Press Enter with none marked if %1 is not in your word.</source>
        <translation>Il computer prova %1. Segna ciascuna delle %2 lettere della tua parola che è una %1, con Tab e Spazio, poi premi Invio. Premi Invio senza segnare nulla se %1 non è nella tua parola.</translation>
    </message>
    <message>
        <source>Letter %1 of %2, %3</source>
        <translation>Lettera %1 di %2, %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libera</translation>
    </message>
    <message>
        <source>How many letters are in your word? From %1 to %2; %2 is chosen. Press Enter to accept.</source>
        <translation>Quante lettere ha la tua parola? Da %1 a %2; è scelto %2. Premi Invio per confermare.</translation>
    </message>
    <message>
        <source>Your lucky guesses have earned
you a reprieve (this time)</source>
        <translation>La fortuna ti ha guadagnato
la grazia (per stavolta)</translation>
    </message>
    <message>
        <source>You&apos;re dead!</source>
        <translation>Sei morto!</translation>
    </message>
    <message>
        <source>It guesses</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Your word so far</source>
        <translation>La tua parola finora</translation>
    </message>
    <message>
        <source>The computer&apos;s guesses</source>
        <translation>I tentativi del computer</translation>
    </message>
    <message>
        <source>How many letters are in your word?</source>
        <translation>Quante lettere ha la tua parola?</translation>
    </message>
    <message>
        <source>The computer guessed
your word</source>
        <translation>Il computer ha indovinato
la tua parola</translation>
    </message>
    <message>
        <source>The computer is dead!</source>
        <translation>Il computer è morto!</translation>
    </message>
    <message>
        <source>No word fits</source>
        <translation>Nessuna parola corrisponde</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Partita interrotta</translation>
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
        <translation>palo</translation>
    </message>
    <message>
        <source>cross beam</source>
        <translation>trave</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>corda</translation>
    </message>
    <message>
        <source>head</source>
        <translation>testa</translation>
    </message>
    <message>
        <source>body</source>
        <translation>corpo</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>braccio sinistro</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>braccio destro</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>gamba sinistra</translation>
    </message>
    <message>
        <source>left foot</source>
        <translation>piede sinistro</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>gamba destra</translation>
    </message>
    <message>
        <source>right foot</source>
        <translation>piede destro</translation>
    </message>
</context>
<context>
    <name>THumanScoreDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>The Convict guessed the letter </source>
        <translation>Il Condannato prova la lettera </translation>
    </message>
    <message>
        <source>Guessed letter</source>
        <translation>Lettera provata</translation>
    </message>
    <message>
        <source>Check each box where the letter belongs, then click OK</source>
        <translation>Spunta ogni casella in cui va la lettera, poi fai clic su OK</translation>
    </message>
    <message>
        <source>Letters of the secret word</source>
        <translation>Lettere della parola segreta</translation>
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
        <translation>L&apos;impiccato - La tua parola segreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TLetterBand</name>
    <message>
        <source>Letter keys</source>
        <translation>Tasti delle lettere</translation>
    </message>
</context>
<context>
    <name>TLetterKey</name>
    <message>
        <source>%1, in the word</source>
        <translation>%1, nella parola</translation>
    </message>
    <message>
        <source>%1, not in the word</source>
        <translation>%1, non è nella parola</translation>
    </message>
    <message>
        <source>%1, not tried</source>
        <translation>%1, non ancora giocata</translation>
    </message>
</context>
<context>
    <name>TPlayerWordsText</name>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illeggibile: %1</translation>
    </message>
    <message>
        <source>damaged at line %1</source>
        <translation>danneggiato alla riga %1</translation>
    </message>
    <message>
        <source>no word of 3 to 10 letters</source>
        <translation>nessuna parola da 3 a 10 lettere</translation>
    </message>
    <message>
        <source>The word list %1 cannot be played: %2.</source>
        <translation>L&apos;elenco di parole %1 non si può giocare: %2.</translation>
    </message>
    <message>
        <source>The game plays %1 instead.</source>
        <translation>Il gioco usa %1 al suo posto.</translation>
    </message>
    <message>
        <source>Too short (fewer than 3 letters): %1</source>
        <translation>Troppo corte (meno di 3 lettere): %1</translation>
    </message>
    <message>
        <source>Too long (more than 10 letters): %1</source>
        <translation>Troppo lunghe (più di 10 lettere): %1</translation>
    </message>
    <message>
        <source>Not one word (an apostrophe, a hyphen or a digit inside): %1</source>
        <translation>Non una sola parola (un apostrofo, un trattino o una cifra dentro): %1</translation>
    </message>
    <message>
        <source>A letter that cannot be played: %1</source>
        <translation>Una lettera che non si può giocare: %1</translation>
    </message>
    <message>
        <source>Word list %1</source>
        <translation>Elenco di parole %1</translation>
    </message>
    <message>
        <source>Words that play: %1</source>
        <translation>Parole giocabili: %1</translation>
    </message>
    <message>
        <source>Words skipped: %1</source>
        <translation>Parole scartate: %1</translation>
    </message>
</context>
<context>
    <name>TQtDicUI</name>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>File del dizionario %1 non trovato</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>Sovrascrivere %1?</translation>
    </message>
    <message>
        <source>Save %1?</source>
        <translation>Salvare %1?</translation>
    </message>
</context>
<context>
    <name>TTeacherList</name>
    <message>
        <source>it holds no word of 3 to 10 letters a-z</source>
        <translation>non contiene nessuna parola di 3-10 lettere a-z</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>Impossibile giocare con %1: %2</translation>
    </message>
</context>
</TS>
