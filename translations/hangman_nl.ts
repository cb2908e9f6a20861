<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>TDicForm</name>
    <message>
        <source>Select a dictionary</source>
        <translation>Kies een woordenboek</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic);;Text files (*.txt);;Any file (*)</source>
        <translation>Woordenboeken (*.dic);;Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Not enough memory to load %1</source>
        <translation>Niet genoeg geheugen om %1 te laden</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Uitslag</translation>
    </message>
    <message numerus="yes">
        <source>There is no word of %n letters in the dictionary</source>
        <translation>
            <numerusform>Het woordenboek heeft geen woord van %n letter</numerusform>
            <numerusform>Het woordenboek heeft geen woord van %n letters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Je mag nog %n fout maken!</numerusform>
            <numerusform>Je mag nog %n fouten maken!</numerusform>
        </translation>
    </message>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Nog geen stuk van de galg getekend</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 van %2 stukken getekend: %3</translation>
    </message>
    <message>
        <source>No web browser could open the page about the game.
Its address is %1</source>
        <translation>Geen webbrowser kon de pagina over het spel openen.
Het adres is %1</translation>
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
        <translation>Je bent veroordeeld tot de galg, 
tenzij je het geheime woord raadt 
voordat je fouten op zijn!

Sleep de schuif &quot;Niveau&quot; om de 
moeilijkheid te veranderen. 

Klik op de knop &quot;Nieuw spel&quot; om 
te beginnen. 

Op het hoogste niveau hang je 
vrijwel zeker!</translation>
    </message>
    <message>
        <source>Hangman - with the Tricky level</source>
        <translation>Galgje - met het niveau Gemeen</translation>
    </message>
    <message>
        <source>Hangman</source>
        <translation>Galgje</translation>
    </message>
    <message>
        <source>Hangman - Two Players</source>
        <translation>Galgje - Twee spelers</translation>
    </message>
    <message>
        <source>Hangman - The Computer Guesses Your Word</source>
        <translation>Galgje - De computer raadt jouw woord</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Galg</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The longest word, 3 to 10 letters; level 10 is Tricky</source>
        <translation>Het langste woord, 3 tot 10 letters; niveau 10 is Gemeen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>Convict</source>
        <translation>Veroordeelde</translation>
    </message>
    <message>
        <source>Convict:</source>
        <translation>Veroordeelde:</translation>
    </message>
    <message>
        <source>Mistakes left</source>
        <translation>Fouten over</translation>
    </message>
    <message>
        <source>Enter a letter</source>
        <translation>Typ een letter</translation>
    </message>
    <message>
        <source>Correct guesses so far</source>
        <translation>Goed geraden</translation>
    </message>
    <message>
        <source>All guesses so far</source>
        <translation>Alle letters tot nu</translation>
    </message>
    <message>
        <source>About the game of Hangman</source>
        <translation>Over het spel galgje</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Opent %1 in de webbrowser</translation>
    </message>
</context>
<context>
    <name>TGetWordDlg</name>
    <message>
        <source>Hangman - Enter the secret word</source>
        <translation>Galgje - Typ het geheime woord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Secret word entry</source>
        <translation>Invoer van het geheime woord</translation>
    </message>
    <message>
        <source>The &quot;Convict&quot;  may be peeking,  do not show the secret word</source>
        <translation>De &quot;Veroordeelde&quot; kijkt misschien mee, toon het woord niet</translation>
    </message>
    <message>
        <source>Hide the secret word</source>
        <translation>Verberg het geheime woord</translation>
    </message>
    <message>
        <source>Secret word</source>
        <translation>Geheim woord</translation>
    </message>
    <message numerus="yes">
        <source>Hangman - Enter a secret word up to %n characters</source>
        <translation>
            <numerusform>Galgje - Een geheim woord van hoogstens %n letter</numerusform>
            <numerusform>Galgje - Een geheim woord van hoogstens %n letters</numerusform>
        </translation>
    </message>
    <message>
        <source>Word may not exceed %1 at current level
Try again</source>
        <translation>Op dit niveau hoogstens %1 letters
Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Sorry, that word is not recognized here, try again</source>
        <translation>Sorry, dat woord kennen we hier niet, probeer het opnieuw</translation>
    </message>
</context>
<context>
    <name>THPiece</name>
    <message>
        <source>ground beam</source>
        <translation>grondbalk</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>paal</translation>
    </message>
    <message>
        <source>cross beam</source>
        <translation>dwarsbalk</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>touw</translation>
    </message>
    <message>
        <source>head</source>
        <translation>hoofd</translation>
    </message>
    <message>
        <source>body</source>
        <translation>lijf</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>linkerarm</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>rechterarm</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>linkerbeen</translation>
    </message>
    <message>
        <source>left foot</source>
        <translation>linkervoet</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>rechterbeen</translation>
    </message>
    <message>
        <source>right foot</source>
        <translation>rechtervoet</translation>
    </message>
</context>
<context>
    <name>THumanScoreDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>The Convict guessed the letter </source>
        <translation>De Veroordeelde raadt de letter </translation>
    </message>
    <message>
        <source>Guessed letter</source>
        <translation>Geraden letter</translation>
    </message>
    <message>
        <source>Check each box where the letter belongs, then click OK</source>
        <translation>Vink elk vakje aan waar de letter hoort en klik op OK</translation>
    </message>
    <message>
        <source>Letters of the secret word</source>
        <translation>Letters van het geheime woord</translation>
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
        <translation>Galgje - Jouw geheime woord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TQtDicUI</name>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>Woordenboekbestand %1 niet gevonden</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>%1 overschrijven?</translation>
    </message>
    <message>
        <source>Save %1?</source>
        <translation>%1 opslaan?</translation>
    </message>
</context>
</TS>
