<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
    <message numerus="yes">
        <source>There is no word of %n letters in the dictionary</source>
        <translation>
            <numerusform>Le dictionnaire n&apos;a aucun mot de %n lettre</numerusform>
            <numerusform>Le dictionnaire n&apos;a aucun mot de %n lettres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>Plus que %n erreur permise&#xa0;!</numerusform>
            <numerusform>Plus que %n erreurs permises&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Aucune pièce de la potence n&apos;est dessinée</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 pièces de la potence sur %2&#xa0;: %3</translation>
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
        <translation>Cochez chaque case où va la lettre, puis cliquez sur OK</translation>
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
</TS>
