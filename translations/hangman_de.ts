<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TCatalogue</name>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Kleidung</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Fruits</source>
        <translation>Obst</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Inventions</source>
        <translation>Erfindungen</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Professions</source>
        <translation>Berufe</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Weltraum</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Verkehr</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>World Capitals</source>
        <translation>Hauptstädte der Welt</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Dinge</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Feelings</source>
        <translation>Gefühle</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Pflanzen</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>All words</source>
        <translation>Alle Wörter</translation>
    </message>
    <message>
        <source>Everyday words</source>
        <translation>Alltagswörter</translation>
    </message>
</context>
<context>
    <name>TChooseWords</name>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation>KVTML-Dateien (*.kvtml)</translation>
    </message>
</context>
<context>
    <name>TDicForm</name>
    <message>
        <source>Select a dictionary</source>
        <translation>Wörterbuch auswählen</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic);;Text files (*.txt);;Any file (*)</source>
        <translation>Wörterbücher (*.dic);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Not enough memory to load %1</source>
        <translation>Nicht genug Speicher, um %1 zu laden</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>No web browser could open the page about the game.
Its address is %1</source>
        <translation>Kein Webbrowser konnte die Seite über das Spiel öffnen.
Ihre Adresse ist %1</translation>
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
        <translation>Du bist zum Tod am Galgen 
verurteilt, es sei denn, du errätst 
das geheime Wort, bevor dir die 
Fehler ausgehen!

Zieh den Regler „Stufe“, um den 
Schwierigkeitsgrad zu ändern. 

Klick auf „Neues Spiel“, um 
loszulegen. 

Auf der höchsten Stufe hängst du 
ziemlich sicher!</translation>
    </message>
    <message>
        <source>Hangman - with the Tricky level</source>
        <translation>Galgenmännchen - mit der Stufe Gemein</translation>
    </message>
    <message>
        <source>Hangman</source>
        <translation>Galgenmännchen</translation>
    </message>
    <message>
        <source>Hangman - Two Players</source>
        <translation>Galgenmännchen - Zwei Spieler</translation>
    </message>
    <message>
        <source>Hangman - The Computer Guesses Your Word</source>
        <translation>Galgenmännchen - Der Computer errät dein Wort</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Galgen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The longest word, 3 to 10 letters; level 10 is Tricky</source>
        <translation>Das längste Wort, 3 bis 10 Buchstaben; Stufe 10 ist Gemein</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Convict</source>
        <translation>Verurteilter</translation>
    </message>
    <message>
        <source>Convict:</source>
        <translation>Verurteilter:</translation>
    </message>
    <message>
        <source>Mistakes left</source>
        <translation>Fehler übrig</translation>
    </message>
    <message>
        <source>Enter a letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>Correct guesses so far</source>
        <translation>Richtig geraten</translation>
    </message>
    <message>
        <source>All guesses so far</source>
        <translation>Alle Versuche bisher</translation>
    </message>
    <message>
        <source>About the game of Hangman</source>
        <translation>Über das Galgenmännchen-Spiel</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>The words New Game draws from</source>
        <translation>Die Wörter, aus denen Neues Spiel zieht</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hint text</source>
        <translation>Tipptext</translation>
    </message>
    <message>
        <source>No hints at the Tricky level</source>
        <translation>Keine Tipps auf der Stufe Gemein</translation>
    </message>
    <message>
        <source>This word has no hint</source>
        <translation>Zu diesem Wort gibt es keinen Tipp</translation>
    </message>
    <message>
        <source>Shows a hint for the secret word</source>
        <translation>Zeigt einen Tipp zum geheimen Wort</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>A hint was used.</source>
        <translation>Ein Tipp wurde genutzt.</translation>
    </message>
    <message>
        <source>No hint was used.</source>
        <translation>Es wurde kein Tipp genutzt.</translation>
    </message>
</context>
<context>
    <name>TGetWordDlg</name>
    <message>
        <source>Hangman - Enter the secret word</source>
        <translation>Galgenmännchen - Geheimwort eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Secret word entry</source>
        <translation>Eingabe des Geheimworts</translation>
    </message>
    <message>
        <source>The &quot;Convict&quot;  may be peeking,  do not show the secret word</source>
        <translation>Der „Verurteilte“ schaut vielleicht zu, Geheimwort nicht zeigen</translation>
    </message>
    <message>
        <source>Hide the secret word</source>
        <translation>Geheimwort verbergen</translation>
    </message>
    <message>
        <source>Secret word</source>
        <translation>Geheimwort</translation>
    </message>
    <message numerus="yes">
        <source>Hangman - Enter a secret word up to %n characters</source>
        <translation>
            <numerusform>Galgenmännchen - Geheimwort mit höchstens %n Buchstaben</numerusform>
            <numerusform>Galgenmännchen - Geheimwort mit höchstens %n Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Word may not exceed %1 at current level
Try again</source>
        <translation>Auf dieser Stufe höchstens %1 Buchstaben
Noch einmal</translation>
    </message>
    <message>
        <source>Sorry, that word is not recognized here, try again</source>
        <translation>Dieses Wort kennen wir hier leider nicht, noch einmal</translation>
    </message>
</context>
<context>
    <name>TGuessWording</name>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Noch kein Teil des Galgens gezeichnet</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 von %2 Teilen gezeichnet: %3</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Du hast noch %n Fehler frei!</numerusform>
            <numerusform>Du hast noch %n Fehler frei!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has %n mistakes left!</source>
        <translation>
            <numerusform>Computer: noch %n Fehler frei!</numerusform>
            <numerusform>Computer: noch %n Fehler frei!</numerusform>
        </translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The word was %1)</source>
        <translation>Oh, oh, lebe wohl!
(Das Wort war %1)</translation>
    </message>
    <message>
        <source>There is no word of %1 letters in the dictionary</source>
        <translation>Das Wörterbuch hat kein Wort mit %1 Buchstaben</translation>
    </message>
    <message>
        <source>Max word size %1</source>
        <translation>Max. Wortlänge %1</translation>
    </message>
    <message>
        <source>Max mistakes %1</source>
        <translation>Max. Fehler %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 wurde schon geraten.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2.</source>
        <translation>%1 kommt im Wort vor. %2.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2 left.</source>
        <translation>%1 kommt im Wort nicht vor. Noch %2 frei.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. Your lucky guesses have earned you a reprieve (this time).</source>
        <translation>%1 kommt im Wort vor. %2. Dein Glück hat dich begnadigt (für diesmal).</translation>
    </message>
    <message>
        <source>%1 is not in the word. You&apos;re dead! Oh, oh Goodbye! (The word was %2)</source>
        <translation>%1 kommt im Wort nicht vor. Du hängst! Oh, oh, lebe wohl! (Das Wort war %2)</translation>
    </message>
    <message>
        <source>The game is over. Press New Game to play again.</source>
        <translation>Das Spiel ist aus. Drück auf Neues Spiel, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulatortaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape-Taste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen-Taste</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Diese Taste</translation>
    </message>
    <message>
        <source>%1 is not a letter.</source>
        <translation>%1 ist kein Buchstabe.</translation>
    </message>
    <message>
        <source>New game: a word of %1 letters, %2 allowed.</source>
        <translation>Neues Spiel: ein Wort mit %1 Buchstaben, %2 erlaubt.</translation>
    </message>
    <message>
        <source>New game: there is no word of %1 letters in the dictionary.</source>
        <translation>Neues Spiel: Das Wörterbuch hat kein Wort mit %1 Buchstaben.</translation>
    </message>
    <message>
        <source>Level %1, Tricky: words of up to %2 letters, %3 allowed.</source>
        <translation>Stufe %1, Gemein: Wörter mit bis zu %2 Buchstaben, %3 erlaubt.</translation>
    </message>
    <message>
        <source>Level %1: words of up to %2 letters, %3 allowed.</source>
        <translation>Stufe %1: Wörter mit bis zu %2 Buchstaben, %3 erlaubt.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1</source>
        <translation>Der Computer hat dein Wort erraten: %1</translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The computer got no further than %1)</source>
        <translation>Oh, oh, lebe wohl!
(Der Computer kam nicht weiter als %1)</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1.
The computer gives up: check the letters you marked.</source>
        <translation>Kein Wort des Wörterbuchs passt zu %1.
Der Computer gibt auf: Prüfe die Buchstaben, die du angekreuzt hast.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1
with none of the letters %2.
The computer gives up: check the letters you marked.</source>
        <translation>Kein Wort des Wörterbuchs passt zu %1
ohne einen der Buchstaben %2.
Der Computer gibt auf: Prüfe die Buchstaben, die du angekreuzt hast.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1. Press New Game to play again.</source>
        <translation>Der Computer hat dein Wort erraten: %1. Drück auf Neues Spiel, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>Oh, oh Goodbye! (The computer got no further than %1). Press New Game to play again.</source>
        <translation>Oh, oh, lebe wohl! (Der Computer kam nicht weiter als %1). Drück auf Neues Spiel, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Kein Wort des Wörterbuchs passt zu %1. Der Computer gibt auf: Prüfe die Buchstaben, die du angekreuzt hast. Drück auf Neues Spiel, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1 with none of the letters %2. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Kein Wort des Wörterbuchs passt zu %1 ohne einen der Buchstaben %2. Der Computer gibt auf: Prüfe die Buchstaben, die du angekreuzt hast. Drück auf Neues Spiel, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>Game ended. Press New Game to play again.</source>
        <translation>Spiel beendet. Drück auf Neues Spiel, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>The computer guesses %1. Mark each of the %2 letters of your word that is %1, with Tab and Space, then press Enter. Press Enter with none marked if %1 is not in your word.</source>
        <translation>Der Computer tippt auf %1. Kreuze jeden der %2 Buchstaben deines Worts an, der ein %1 ist, mit Tabulator und Leertaste, dann drück die Eingabetaste. Drück die Eingabetaste, ohne etwas anzukreuzen, wenn %1 nicht in deinem Wort vorkommt.</translation>
    </message>
    <message>
        <source>Letter %1 of %2, %3</source>
        <translation>Buchstabe %1 von %2, %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>How many letters are in your word? From %1 to %2; %2 is chosen. Press Enter to accept.</source>
        <translation>Wie viele Buchstaben hat dein Wort? Von %1 bis %2; %2 ist gewählt. Drück die Eingabetaste zum Bestätigen.</translation>
    </message>
    <message>
        <source>Your lucky guesses have earned
you a reprieve (this time)</source>
        <translation>Dein Glück hat dich
begnadigt (für diesmal)</translation>
    </message>
    <message>
        <source>You&apos;re dead!</source>
        <translation>Du hängst!</translation>
    </message>
    <message>
        <source>It guesses</source>
        <translation>Er tippt auf</translation>
    </message>
    <message>
        <source>Your word so far</source>
        <translation>Dein Wort bisher</translation>
    </message>
    <message>
        <source>The computer&apos;s guesses</source>
        <translation>Die Versuche des Computers</translation>
    </message>
    <message>
        <source>How many letters are in your word?</source>
        <translation>Wie viele Buchstaben hat dein Wort?</translation>
    </message>
    <message>
        <source>The computer guessed
your word</source>
        <translation>Der Computer hat
dein Wort erraten</translation>
    </message>
    <message>
        <source>The computer is dead!</source>
        <translation>Der Computer hängt!</translation>
    </message>
    <message>
        <source>No word fits</source>
        <translation>Kein Wort passt</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Spiel beendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It means: %1</source>
        <translation>Das bedeutet: %1</translation>
    </message>
</context>
<context>
    <name>THPiece</name>
    <message>
        <source>ground beam</source>
        <translation>Bodenbalken</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>Pfosten</translation>
    </message>
    <message>
        <source>cross beam</source>
        <translation>Querbalken</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>Strick</translation>
    </message>
    <message>
        <source>head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>body</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>linker Arm</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>rechter Arm</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>linkes Bein</translation>
    </message>
    <message>
        <source>left foot</source>
        <translation>linker Fuß</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>rechtes Bein</translation>
    </message>
    <message>
        <source>right foot</source>
        <translation>rechter Fuß</translation>
    </message>
</context>
<context>
    <name>THumanScoreDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>The Convict guessed the letter </source>
        <translation>Der Verurteilte tippt auf </translation>
    </message>
    <message>
        <source>Guessed letter</source>
        <translation>Geratener Buchstabe</translation>
    </message>
    <message>
        <source>Check each box where the letter belongs, then click OK</source>
        <translation>Kreuze die Felder des Buchstabens an, dann OK</translation>
    </message>
    <message>
        <source>Letters of the secret word</source>
        <translation>Buchstaben des Geheimworts</translation>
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
        <translation>Galgenmännchen - Dein Geheimwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TLetterBand</name>
    <message>
        <source>Letter keys</source>
        <translation>Buchstabentasten</translation>
    </message>
</context>
<context>
    <name>TLetterKey</name>
    <message>
        <source>%1, in the word</source>
        <translation>%1, im Wort</translation>
    </message>
    <message>
        <source>%1, not in the word</source>
        <translation>%1, nicht im Wort</translation>
    </message>
    <message>
        <source>%1, not tried</source>
        <translation>%1, noch nicht versucht</translation>
    </message>
</context>
<context>
    <name>TPlayerWordsText</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>damaged at line %1</source>
        <translation>beschädigt in Zeile %1</translation>
    </message>
    <message>
        <source>no word of 3 to 10 letters</source>
        <translation>kein Wort mit 3 bis 10 Buchstaben</translation>
    </message>
    <message>
        <source>The word list %1 cannot be played: %2.</source>
        <translation>Die Wortliste %1 kann nicht gespielt werden: %2.</translation>
    </message>
    <message>
        <source>The game plays %1 instead.</source>
        <translation>Das Spiel nimmt stattdessen %1.</translation>
    </message>
    <message>
        <source>Too short (fewer than 3 letters): %1</source>
        <translation>Zu kurz (weniger als 3 Buchstaben): %1</translation>
    </message>
    <message>
        <source>Too long (more than 10 letters): %1</source>
        <translation>Zu lang (mehr als 10 Buchstaben): %1</translation>
    </message>
    <message>
        <source>Not one word (an apostrophe, a hyphen or a digit inside): %1</source>
        <translation>Kein einzelnes Wort (Apostroph, Bindestrich oder Ziffer darin): %1</translation>
    </message>
    <message>
        <source>A letter that cannot be played: %1</source>
        <translation>Ein Buchstabe, der nicht spielbar ist: %1</translation>
    </message>
    <message>
        <source>Word list %1</source>
        <translation>Wortliste %1</translation>
    </message>
    <message>
        <source>Words that play: %1</source>
        <translation>Spielbare Wörter: %1</translation>
    </message>
    <message>
        <source>Words skipped: %1</source>
        <translation>Übersprungene Wörter: %1</translation>
    </message>
</context>
<context>
    <name>TQtDicUI</name>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>Wörterbuchdatei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>%1 überschreiben?</translation>
    </message>
    <message>
        <source>Save %1?</source>
        <translation>%1 speichern?</translation>
    </message>
</context>
<context>
    <name>TTeacherList</name>
    <message>
        <source>it holds no word of 3 to 10 letters a-z</source>
        <translation>sie enthält kein Wort mit 3 bis 10 Buchstaben a-z</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>%1 kann nicht gespielt werden: %2</translation>
    </message>
</context>
</TS>
