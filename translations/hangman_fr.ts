<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TCatalogue</name>
    <message>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Vêtements</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Informatique</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Monnaies</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Fruits</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Inventions</source>
        <translation>Inventions</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Professions</source>
        <translation>Métiers</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>World Capitals</source>
        <translation>Capitales du monde</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Choses</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Feelings</source>
        <translation>Sentiments</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>All words</source>
        <translation>Tous les mots</translation>
    </message>
    <message>
        <source>Everyday words</source>
        <translation>Mots de tous les jours</translation>
    </message>
</context>
<context>
    <name>TChooseWords</name>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation>Fichiers KVTML (*.kvtml)</translation>
    </message>
</context>
<context>
    <name>TDicForm</name>
    <message>
        <source>Select a dictionary</source>
        <translation>Choisir un dictionnaire</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic);;Text files (*.txt);;Any file (*)</source>
        <translation>Dictionnaires (*.dic);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Not enough memory to load %1</source>
        <translation>Pas assez de mémoire pour charger %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>No web browser could open the page about the game.
Its address is %1</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir la page sur le jeu.
Son adresse est %1</translation>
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
        <translation>Vous êtes condamné à la potence, 
à moins de deviner le mot secret 
sans dépasser le nombre 
d&apos;erreurs permis&#xa0;!

Faites glisser le curseur 
«&#xa0;Niveau&#xa0;» pour changer 
la difficulté. 

Cliquez sur «&#xa0;Nouvelle partie&#xa0;» 
pour commencer. 

Au plus haut niveau, vous avez 
toutes les chances d&apos;y rester&#xa0;!</translation>
    </message>
    <message>
        <source>Hangman - with the Tricky level</source>
        <translation>Le Pendu - avec le niveau Vicieux</translation>
    </message>
    <message>
        <source>Hangman</source>
        <translation>Le Pendu</translation>
    </message>
    <message>
        <source>Hangman - Two Players</source>
        <translation>Le Pendu - Deux joueurs</translation>
    </message>
    <message>
        <source>Hangman - The Computer Guesses Your Word</source>
        <translation>Le Pendu - L&apos;ordinateur devine votre mot</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Potence</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The longest word, 3 to 10 letters; level 10 is Tricky</source>
        <translation>Le mot le plus long, de 3 à 10 lettres&#xa0;; le niveau 10 est Vicieux</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Convict</source>
        <translation>Condamné</translation>
    </message>
    <message>
        <source>Convict:</source>
        <translation>Condamné&#xa0;:</translation>
    </message>
    <message>
        <source>Mistakes left</source>
        <translation>Erreurs restantes</translation>
    </message>
    <message>
        <source>Enter a letter</source>
        <translation>Tapez une lettre</translation>
    </message>
    <message>
        <source>Correct guesses so far</source>
        <translation>Lettres trouvées</translation>
    </message>
    <message>
        <source>All guesses so far</source>
        <translation>Lettres déjà jouées</translation>
    </message>
    <message>
        <source>About the game of Hangman</source>
        <translation>À propos du jeu du pendu</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Ouvre %1 dans le navigateur web</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>The words New Game draws from</source>
        <translation>Les mots parmi lesquels Nouvelle partie choisit</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Hint text</source>
        <translation>Texte de l&apos;indice</translation>
    </message>
    <message>
        <source>No hints at the Tricky level</source>
        <translation>Pas d&apos;indice au niveau Vicieux</translation>
    </message>
    <message>
        <source>This word has no hint</source>
        <translation>Ce mot n&apos;a pas d&apos;indice</translation>
    </message>
    <message>
        <source>Shows a hint for the secret word</source>
        <translation>Affiche un indice sur le mot secret</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>A hint was used.</source>
        <translation>Un indice a été utilisé.</translation>
    </message>
    <message>
        <source>No hint was used.</source>
        <translation>Aucun indice n&apos;a été utilisé.</translation>
    </message>
</context>
<context>
    <name>TGetWordDlg</name>
    <message>
        <source>Hangman - Enter the secret word</source>
        <translation>Le Pendu - Choisissez le mot secret</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Secret word entry</source>
        <translation>Saisie du mot secret</translation>
    </message>
    <message>
        <source>The &quot;Convict&quot;  may be peeking,  do not show the secret word</source>
        <translation>Le «&#xa0;Condamné&#xa0;» regarde peut-être, cachez le mot secret</translation>
    </message>
    <message>
        <source>Hide the secret word</source>
        <translation>Cacher le mot secret</translation>
    </message>
    <message>
        <source>Secret word</source>
        <translation>Mot secret</translation>
    </message>
    <message numerus="yes">
        <source>Hangman - Enter a secret word up to %n characters</source>
        <translation>
            <numerusform>Le Pendu - Un mot secret de %n lettre au plus</numerusform>
            <numerusform>Le Pendu - Un mot secret de %n lettres au plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Word may not exceed %1 at current level
Try again</source>
        <translation>Pas plus de %1 lettres à ce niveau
Recommencez</translation>
    </message>
    <message>
        <source>Sorry, that word is not recognized here, try again</source>
        <translation>Désolé, ce mot est inconnu ici, essayez encore</translation>
    </message>
</context>
<context>
    <name>TGuessWording</name>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Aucune pièce de la potence n&apos;est dessinée</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 pièces de la potence sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Plus que %n erreur permise&#xa0;!</numerusform>
            <numerusform>Plus que %n erreurs permises&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has %n mistakes left!</source>
        <translation>
            <numerusform>L&apos;ordinateur&#xa0;: encore %n erreur&#xa0;!</numerusform>
            <numerusform>L&apos;ordinateur&#xa0;: encore %n erreurs&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The word was %1)</source>
        <translation>Oh, oh, adieu&#xa0;!
(Le mot était %1)</translation>
    </message>
    <message>
        <source>There is no word of %1 letters in the dictionary</source>
        <translation>Le dictionnaire n&apos;a aucun mot de %1 lettres</translation>
    </message>
    <message>
        <source>Max word size %1</source>
        <translation>Longueur max. %1</translation>
    </message>
    <message>
        <source>Max mistakes %1</source>
        <translation>Erreurs max. %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 a déjà été proposée.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2.</source>
        <translation>%1 est dans le mot. %2.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2 left.</source>
        <translation>%1 n&apos;est pas dans le mot. Encore %2 permises.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. Your lucky guesses have earned you a reprieve (this time).</source>
        <translation>%1 est dans le mot. %2. Votre chance vous vaut la grâce (pour cette fois).</translation>
    </message>
    <message>
        <source>%1 is not in the word. You&apos;re dead! Oh, oh Goodbye! (The word was %2)</source>
        <translation>%1 n&apos;est pas dans le mot. Vous êtes pendu&#xa0;! Oh, oh, adieu&#xa0;! (Le mot était %2)</translation>
    </message>
    <message>
        <source>The game is over. Press New Game to play again.</source>
        <translation>La partie est finie. Appuyez sur Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Cette touche</translation>
    </message>
    <message>
        <source>%1 is not a letter.</source>
        <translation>%1 n&apos;est pas une lettre.</translation>
    </message>
    <message>
        <source>New game: a word of %1 letters, %2 allowed.</source>
        <translation>Nouvelle partie&#xa0;: un mot de %1 lettres, %2 permises.</translation>
    </message>
    <message>
        <source>New game: there is no word of %1 letters in the dictionary.</source>
        <translation>Nouvelle partie&#xa0;: le dictionnaire n&apos;a aucun mot de %1 lettres.</translation>
    </message>
    <message>
        <source>Level %1, Tricky: words of up to %2 letters, %3 allowed.</source>
        <translation>Niveau %1, Vicieux&#xa0;: des mots de %2 lettres au plus, %3 permises.</translation>
    </message>
    <message>
        <source>Level %1: words of up to %2 letters, %3 allowed.</source>
        <translation>Niveau %1&#xa0;: des mots de %2 lettres au plus, %3 permises.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1</source>
        <translation>L&apos;ordinateur a deviné votre mot&#xa0;: %1</translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The computer got no further than %1)</source>
        <translation>Oh, oh, adieu&#xa0;!
(L&apos;ordinateur n&apos;est pas allé plus loin que %1)</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1.
The computer gives up: check the letters you marked.</source>
        <translation>Aucun mot du dictionnaire ne correspond à %1.
L&apos;ordinateur abandonne&#xa0;: vérifiez les lettres que vous avez cochées.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1
with none of the letters %2.
The computer gives up: check the letters you marked.</source>
        <translation>Aucun mot du dictionnaire ne correspond à %1
sans aucune des lettres %2.
L&apos;ordinateur abandonne&#xa0;: vérifiez les lettres que vous avez cochées.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1. Press New Game to play again.</source>
        <translation>L&apos;ordinateur a deviné votre mot&#xa0;: %1. Appuyez sur Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>Oh, oh Goodbye! (The computer got no further than %1). Press New Game to play again.</source>
        <translation>Oh, oh, adieu&#xa0;! (L&apos;ordinateur n&apos;est pas allé plus loin que %1). Appuyez sur Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Aucun mot du dictionnaire ne correspond à %1. L&apos;ordinateur abandonne&#xa0;: vérifiez les lettres que vous avez cochées. Appuyez sur Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1 with none of the letters %2. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Aucun mot du dictionnaire ne correspond à %1 sans aucune des lettres %2. L&apos;ordinateur abandonne&#xa0;: vérifiez les lettres que vous avez cochées. Appuyez sur Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>Game ended. Press New Game to play again.</source>
        <translation>Partie arrêtée. Appuyez sur Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>The computer guesses %1. Mark each of the %2 letters of your word that is %1, with Tab and Space, then press Enter. Press Enter with none marked if %1 is not in your word.</source>
        <translation>L&apos;ordinateur propose %1. Cochez chacune des %2 lettres de votre mot qui est un %1, avec Tabulation et Espace, puis appuyez sur Entrée. Appuyez sur Entrée sans rien cocher si %1 n&apos;est pas dans votre mot.</translation>
    </message>
    <message>
        <source>Letter %1 of %2, %3</source>
        <translation>Lettre %1 sur %2, %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>How many letters are in your word? From %1 to %2; %2 is chosen. Press Enter to accept.</source>
        <translation>Combien de lettres a votre mot&#xa0;? De %1 à %2&#xa0;; %2 est choisi. Appuyez sur Entrée pour valider.</translation>
    </message>
    <message>
        <source>Your lucky guesses have earned
you a reprieve (this time)</source>
        <translation>Votre chance vous vaut
la grâce (pour cette fois)</translation>
    </message>
    <message>
        <source>You&apos;re dead!</source>
        <translation>Vous êtes pendu&#xa0;!</translation>
    </message>
    <message>
        <source>It guesses</source>
        <translation>Il propose</translation>
    </message>
    <message>
        <source>Your word so far</source>
        <translation>Votre mot jusqu&apos;ici</translation>
    </message>
    <message>
        <source>The computer&apos;s guesses</source>
        <translation>Lettres de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>How many letters are in your word?</source>
        <translation>Combien de lettres a votre mot&#xa0;?</translation>
    </message>
    <message>
        <source>The computer guessed
your word</source>
        <translation>L&apos;ordinateur a deviné
votre mot</translation>
    </message>
    <message>
        <source>The computer is dead!</source>
        <translation>L&apos;ordinateur est pendu&#xa0;!</translation>
    </message>
    <message>
        <source>No word fits</source>
        <translation>Aucun mot ne correspond</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Partie arrêtée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It means: %1</source>
        <translation>Cela veut dire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>THPiece</name>
    <message>
        <source>ground beam</source>
        <translation>poutre au sol</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>montant</translation>
    </message>
    <message>
        <source>cross beam</source>
        <translation>traverse</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>corde</translation>
    </message>
    <message>
        <source>head</source>
        <translation>tête</translation>
    </message>
    <message>
        <source>body</source>
        <translation>corps</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>bras gauche</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>bras droit</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>jambe gauche</translation>
    </message>
    <message>
        <source>left foot</source>
        <translation>pied gauche</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>jambe droite</translation>
    </message>
    <message>
        <source>right foot</source>
        <translation>pied droit</translation>
    </message>
</context>
<context>
    <name>THumanScoreDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>The Convict guessed the letter </source>
        <translation>Le Condamné propose la lettre </translation>
    </message>
    <message>
        <source>Guessed letter</source>
        <translation>Lettre proposée</translation>
    </message>
    <message>
        <source>Check each box where the letter belongs, then click OK</source>
        <translation>Cochez chaque case de la lettre, puis cliquez sur OK</translation>
    </message>
    <message>
        <source>Letters of the secret word</source>
        <translation>Lettres du mot secret</translation>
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
        <translation>Le Pendu - Votre mot secret</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TLetterBand</name>
    <message>
        <source>Letter keys</source>
        <translation>Touches des lettres</translation>
    </message>
</context>
<context>
    <name>TLetterKey</name>
    <message>
        <source>%1, in the word</source>
        <translation>%1, dans le mot</translation>
    </message>
    <message>
        <source>%1, not in the word</source>
        <translation>%1, pas dans le mot</translation>
    </message>
    <message>
        <source>%1, not tried</source>
        <translation>%1, pas encore jouée</translation>
    </message>
</context>
<context>
    <name>TPlayerWordsText</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>damaged at line %1</source>
        <translation>endommagée à la ligne %1</translation>
    </message>
    <message>
        <source>no word of 3 to 10 letters</source>
        <translation>aucun mot de 3 à 10 lettres</translation>
    </message>
    <message>
        <source>The word list %1 cannot be played: %2.</source>
        <translation>La liste de mots %1 ne peut pas servir&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game plays %1 instead.</source>
        <translation>Le jeu prend %1 à la place.</translation>
    </message>
    <message>
        <source>Too short (fewer than 3 letters): %1</source>
        <translation>Trop courts (moins de 3 lettres)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too long (more than 10 letters): %1</source>
        <translation>Trop longs (plus de 10 lettres)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not one word (an apostrophe, a hyphen or a digit inside): %1</source>
        <translation>Pas un seul mot (une apostrophe, un trait d&apos;union ou un chiffre dedans)&#xa0;: %1</translation>
    </message>
    <message>
        <source>A letter that cannot be played: %1</source>
        <translation>Une lettre impossible à jouer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Word list %1</source>
        <translation>Liste de mots %1</translation>
    </message>
    <message>
        <source>Words that play: %1</source>
        <translation>Mots jouables&#xa0;: %1</translation>
    </message>
    <message>
        <source>Words skipped: %1</source>
        <translation>Mots écartés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TQtDicUI</name>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>Fichier de dictionnaire %1 introuvable</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>Remplacer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Save %1?</source>
        <translation>Enregistrer %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TTeacherList</name>
    <message>
        <source>it holds no word of 3 to 10 letters a-z</source>
        <translation>elle ne contient aucun mot de 3 à 10 lettres a-z</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>Impossible de jouer avec %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
