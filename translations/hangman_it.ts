<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
    <message numerus="yes">
        <source>There is no word of %n letters in the dictionary</source>
        <translation>
            <numerusform>Nel dizionario non c&apos;è nessuna parola di %n lettera</numerusform>
            <numerusform>Nel dizionario non c&apos;è nessuna parola di %n lettere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Ti resta %n errore!</numerusform>
            <numerusform>Ti restano %n errori!</numerusform>
        </translation>
    </message>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Nessun pezzo della forca disegnato</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 pezzi su %2 disegnati: %3</translation>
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
</TS>
