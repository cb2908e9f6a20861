<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>TCatalogue</name>
    <message>
        <source>Animals</source>
        <translation>Dieren</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Kleding</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Munteenheden</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Fruits</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Inventions</source>
        <translation>Uitvindingen</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Voorwerpen</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>Professions</source>
        <translation>Beroepen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Vervoer</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Groenten</translation>
    </message>
    <message>
        <source>World Capitals</source>
        <translation>Hoofdsteden van de wereld</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Dingen</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Lichaam</translation>
    </message>
    <message>
        <source>Feelings</source>
        <translation>Gevoelens</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Eten</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Plaatsen</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natuur</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Planten</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>All words</source>
        <translation>Alle woorden</translation>
    </message>
    <message>
        <source>Everyday words</source>
        <translation>Woorden van elke dag</translation>
    </message>
</context>
<context>
    <name>TChooseWords</name>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation>KVTML-bestanden (*.kvtml)</translation>
    </message>
</context>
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
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>The words New Game draws from</source>
        <translation>De woorden waaruit Nieuw spel kiest</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Hint text</source>
        <translation>Tiptekst</translation>
    </message>
    <message>
        <source>No hints at the Tricky level</source>
        <translation>Geen tips op het niveau Gemeen</translation>
    </message>
    <message>
        <source>This word has no hint</source>
        <translation>Dit woord heeft geen tip</translation>
    </message>
    <message>
        <source>Shows a hint for the secret word</source>
        <translation>Toont een tip voor het geheime woord</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>A hint was used.</source>
        <translation>Er is een tip gebruikt.</translation>
    </message>
    <message>
        <source>No hint was used.</source>
        <translation>Er is geen tip gebruikt.</translation>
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
    <name>TGuessWording</name>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Nog geen stuk van de galg getekend</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 van %2 stukken getekend: %3</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 fout</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 fouten</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Je mag nog %n fout maken!</numerusform>
            <numerusform>Je mag nog %n fouten maken!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has %n mistakes left!</source>
        <translation>
            <numerusform>Computer: nog %n fout over!</numerusform>
            <numerusform>Computer: nog %n fouten over!</numerusform>
        </translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The word was %1)</source>
        <translation>O jee, vaarwel!
(Het woord was %1)</translation>
    </message>
    <message>
        <source>There is no word of %1 letters in the dictionary</source>
        <translation>Het woordenboek heeft geen woord van %1 letters</translation>
    </message>
    <message>
        <source>Max word size %1</source>
        <translation>Max. lengte %1</translation>
    </message>
    <message>
        <source>Max mistakes %1</source>
        <translation>Max. fouten %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 is al geraden.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2.</source>
        <translation>%1 zit in het woord. %2.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2 left.</source>
        <translation>%1 zit niet in het woord. Nog %2 over.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. Your lucky guesses have earned you a reprieve (this time).</source>
        <translation>%1 zit in het woord. %2. Je geluk heeft je gratie opgeleverd (voor deze keer).</translation>
    </message>
    <message>
        <source>%1 is not in the word. You&apos;re dead! Oh, oh Goodbye! (The word was %2)</source>
        <translation>%1 zit niet in het woord. Je hangt! O jee, vaarwel! (Het woord was %2)</translation>
    </message>
    <message>
        <source>The game is over. Press New Game to play again.</source>
        <translation>Het spel is voorbij. Druk op Nieuw spel om nog eens te spelen.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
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
        <translation>Escape</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Die toets</translation>
    </message>
    <message>
        <source>%1 is not a letter.</source>
        <translation>%1 is geen letter.</translation>
    </message>
    <message>
        <source>New game: a word of %1 letters, %2 allowed.</source>
        <translation>Nieuw spel: een woord van %1 letters, %2 toegestaan.</translation>
    </message>
    <message>
        <source>New game: there is no word of %1 letters in the dictionary.</source>
        <translation>Nieuw spel: het woordenboek heeft geen woord van %1 letters.</translation>
    </message>
    <message>
        <source>Level %1, Tricky: words of up to %2 letters, %3 allowed.</source>
        <translation>Niveau %1, Gemeen: woorden tot %2 letters, %3 toegestaan.</translation>
    </message>
    <message>
        <source>Level %1: words of up to %2 letters, %3 allowed.</source>
        <translation>Niveau %1: woorden tot %2 letters, %3 toegestaan.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1</source>
        <translation>De computer heeft je woord geraden: %1</translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The computer got no further than %1)</source>
        <translation>O jee, vaarwel!
(De computer kwam niet verder dan %1)</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1.
The computer gives up: check the letters you marked.</source>
        <translation>Geen woord uit het woordenboek past bij %1.
De computer geeft op: controleer de letters die je hebt aangevinkt.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1
with none of the letters %2.
The computer gives up: check the letters you marked.</source>
        <translation>Geen woord uit het woordenboek past bij %1
zonder een van de letters %2.
De computer geeft op: controleer de letters die je hebt aangevinkt.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1. Press New Game to play again.</source>
        <translation>De computer heeft je woord geraden: %1. Druk op Nieuw spel om nog eens te spelen.</translation>
    </message>
    <message>
        <source>Oh, oh Goodbye! (The computer got no further than %1). Press New Game to play again.</source>
        <translation>O jee, vaarwel! (De computer kwam niet verder dan %1). Druk op Nieuw spel om nog eens te spelen.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Geen woord uit het woordenboek past bij %1. De computer geeft op: controleer de letters die je hebt aangevinkt. Druk op Nieuw spel om nog eens te spelen.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1 with none of the letters %2. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Geen woord uit het woordenboek past bij %1 zonder een van de letters %2. De computer geeft op: controleer de letters die je hebt aangevinkt. Druk op Nieuw spel om nog eens te spelen.</translation>
    </message>
    <message>
        <source>Game ended. Press New Game to play again.</source>
        <translation>Spel gestopt. Druk op Nieuw spel om nog eens te spelen.</translation>
    </message>
    <message>
        <source>The computer guesses %1. Mark each of the %2 letters of your word that is %1, with Tab and Space, then press Enter. Press Enter with none marked if %1 is not in your word.</source>
        <translation>De computer raadt %1. Vink elk van de %2 letters van je woord aan die een %1 is, met Tab en Spatie, en druk dan op Enter. Druk op Enter zonder iets aan te vinken als %1 niet in je woord zit.</translation>
    </message>
    <message>
        <source>Letter %1 of %2, %3</source>
        <translation>Letter %1 van %2, %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>How many letters are in your word? From %1 to %2; %2 is chosen. Press Enter to accept.</source>
        <translation>Hoeveel letters heeft je woord? Van %1 tot %2; %2 is gekozen. Druk op Enter om te bevestigen.</translation>
    </message>
    <message>
        <source>Your lucky guesses have earned
you a reprieve (this time)</source>
        <translation>Je geluk heeft je gratie
opgeleverd (voor deze keer)</translation>
    </message>
    <message>
        <source>You&apos;re dead!</source>
        <translation>Je hangt!</translation>
    </message>
    <message>
        <source>It guesses</source>
        <translation>Hij raadt</translation>
    </message>
    <message>
        <source>Your word so far</source>
        <translation>Je woord tot nu toe</translation>
    </message>
    <message>
        <source>The computer&apos;s guesses</source>
        <translation>De pogingen van de computer</translation>
    </message>
    <message>
        <source>How many letters are in your word?</source>
        <translation>Hoeveel letters heeft je woord?</translation>
    </message>
    <message>
        <source>The computer guessed
your word</source>
        <translation>De computer heeft
je woord geraden</translation>
    </message>
    <message>
        <source>The computer is dead!</source>
        <translation>De computer hangt!</translation>
    </message>
    <message>
        <source>No word fits</source>
        <translation>Geen woord past</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Spel gestopt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It means: %1</source>
        <translation>Dat betekent: %1</translation>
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
    <name>TLetterBand</name>
    <message>
        <source>Letter keys</source>
        <translation>Lettertoetsen</translation>
    </message>
</context>
<context>
    <name>TLetterKey</name>
    <message>
        <source>%1, in the word</source>
        <translation>%1, in het woord</translation>
    </message>
    <message>
        <source>%1, not in the word</source>
        <translation>%1, niet in het woord</translation>
    </message>
    <message>
        <source>%1, not tried</source>
        <translation>%1, nog niet geprobeerd</translation>
    </message>
</context>
<context>
    <name>TPlayerWordsText</name>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>onleesbaar: %1</translation>
    </message>
    <message>
        <source>damaged at line %1</source>
        <translation>beschadigd op regel %1</translation>
    </message>
    <message>
        <source>no word of 3 to 10 letters</source>
        <translation>geen woord van 3 tot 10 letters</translation>
    </message>
    <message>
        <source>The word list %1 cannot be played: %2.</source>
        <translation>Met de woordenlijst %1 kan niet gespeeld worden: %2.</translation>
    </message>
    <message>
        <source>The game plays %1 instead.</source>
        <translation>Het spel neemt in plaats daarvan %1.</translation>
    </message>
    <message>
        <source>Too short (fewer than 3 letters): %1</source>
        <translation>Te kort (minder dan 3 letters): %1</translation>
    </message>
    <message>
        <source>Too long (more than 10 letters): %1</source>
        <translation>Te lang (meer dan 10 letters): %1</translation>
    </message>
    <message>
        <source>Not one word (an apostrophe, a hyphen or a digit inside): %1</source>
        <translation>Geen los woord (een apostrof, een koppelteken of een cijfer erin): %1</translation>
    </message>
    <message>
        <source>A letter that cannot be played: %1</source>
        <translation>Een letter die niet te spelen is: %1</translation>
    </message>
    <message>
        <source>Word list %1</source>
        <translation>Woordenlijst %1</translation>
    </message>
    <message>
        <source>Words that play: %1</source>
        <translation>Speelbare woorden: %1</translation>
    </message>
    <message>
        <source>Words skipped: %1</source>
        <translation>Overgeslagen woorden: %1</translation>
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
<context>
    <name>TTeacherList</name>
    <message>
        <source>it holds no word of 3 to 10 letters a-z</source>
        <translation>er staat geen woord van 3 tot 10 letters a-z in</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>Kan niet spelen met %1: %2</translation>
    </message>
</context>
</TS>
