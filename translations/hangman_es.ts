<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TCatalogue</name>
    <message>
        <source>Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Ropa</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Informática</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Monedas</translation>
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
        <translation>Inventos</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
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
        <translation>Personas</translation>
    </message>
    <message>
        <source>Professions</source>
        <translation>Profesiones</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <translation>Verduras</translation>
    </message>
    <message>
        <source>World Capitals</source>
        <translation>Capitales del mundo</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Cosas</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Cuerpo</translation>
    </message>
    <message>
        <source>Feelings</source>
        <translation>Sentimientos</translation>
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
        <translation>Naturaleza</translation>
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>All words</source>
        <translation>Todas las palabras</translation>
    </message>
    <message>
        <source>Everyday words</source>
        <translation>Palabras de cada día</translation>
    </message>
</context>
<context>
    <name>TChooseWords</name>
    <message>
        <source>KVTML files (*.kvtml)</source>
        <translation>Archivos KVTML (*.kvtml)</translation>
    </message>
</context>
<context>
    <name>TDicForm</name>
    <message>
        <source>Select a dictionary</source>
        <translation>Elegir un diccionario</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic);;Text files (*.txt);;Any file (*)</source>
        <translation>Diccionarios (*.dic);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Not enough memory to load %1</source>
        <translation>No hay memoria suficiente para cargar %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>No web browser could open the page about the game.
Its address is %1</source>
        <translation>Ningún navegador web pudo abrir la página sobre el juego.
Su dirección es %1</translation>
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
        <translation>Estás condenado a morir en la 
horca, a menos que adivines la 
palabra secreta sin pasarte 
del máximo de fallos.

Arrastra el control «Nivel» para 
cambiar la dificultad. 

Pulsa el botón «Nueva partida» 
para empezar. 

En el nivel más alto, lo más 
probable es que mueras.</translation>
    </message>
    <message>
        <source>Hangman - with the Tricky level</source>
        <translation>El ahorcado - con el nivel Tramposo</translation>
    </message>
    <message>
        <source>Hangman</source>
        <translation>El ahorcado</translation>
    </message>
    <message>
        <source>Hangman - Two Players</source>
        <translation>El ahorcado - Dos jugadores</translation>
    </message>
    <message>
        <source>Hangman - The Computer Guesses Your Word</source>
        <translation>El ahorcado - El ordenador adivina tu palabra</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Horca</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>The longest word, 3 to 10 letters; level 10 is Tricky</source>
        <translation>La palabra más larga, de 3 a 10 letras; el nivel 10 es Tramposo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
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
        <translation>Fallos restantes</translation>
    </message>
    <message>
        <source>Enter a letter</source>
        <translation>Escribe una letra</translation>
    </message>
    <message>
        <source>Correct guesses so far</source>
        <translation>Letras acertadas</translation>
    </message>
    <message>
        <source>All guesses so far</source>
        <translation>Letras jugadas</translation>
    </message>
    <message>
        <source>About the game of Hangman</source>
        <translation>Sobre el juego del ahorcado</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 en el navegador web</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>The words New Game draws from</source>
        <translation>Las palabras de las que Nueva partida elige</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Hint text</source>
        <translation>Texto de la pista</translation>
    </message>
    <message>
        <source>No hints at the Tricky level</source>
        <translation>No hay pistas en el nivel Tramposo</translation>
    </message>
    <message>
        <source>This word has no hint</source>
        <translation>Esta palabra no tiene pista</translation>
    </message>
    <message>
        <source>Shows a hint for the secret word</source>
        <translation>Muestra una pista sobre la palabra secreta</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>A hint was used.</source>
        <translation>Se usó una pista.</translation>
    </message>
    <message>
        <source>No hint was used.</source>
        <translation>No se usó ninguna pista.</translation>
    </message>
</context>
<context>
    <name>TGetWordDlg</name>
    <message>
        <source>Hangman - Enter the secret word</source>
        <translation>El ahorcado - Escribe la palabra secreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Secret word entry</source>
        <translation>Entrada de la palabra secreta</translation>
    </message>
    <message>
        <source>The &quot;Convict&quot;  may be peeking,  do not show the secret word</source>
        <translation>El «Condenado» puede estar mirando, no muestres la palabra</translation>
    </message>
    <message>
        <source>Hide the secret word</source>
        <translation>Ocultar la palabra secreta</translation>
    </message>
    <message>
        <source>Secret word</source>
        <translation>Palabra secreta</translation>
    </message>
    <message numerus="yes">
        <source>Hangman - Enter a secret word up to %n characters</source>
        <translation>
            <numerusform>El ahorcado - Una palabra secreta de hasta %n letra</numerusform>
            <numerusform>El ahorcado - Una palabra secreta de hasta %n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>Word may not exceed %1 at current level
Try again</source>
        <translation>En este nivel, %1 letras como máximo
Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Sorry, that word is not recognized here, try again</source>
        <translation>Lo siento, no conocemos esa palabra, prueba otra vez</translation>
    </message>
</context>
<context>
    <name>TGuessWording</name>
    <message>
        <source>No piece of the gallows drawn</source>
        <translation>Todavía no hay ninguna pieza de la horca</translation>
    </message>
    <message>
        <source>%1 of %2 pieces drawn: %3</source>
        <translation>%1 de %2 piezas dibujadas: %3</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 fallo</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 fallos</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>You have %n mistakes left!</source>
        <translation>
            <numerusform>¡Te queda %n fallo!</numerusform>
            <numerusform>¡Te quedan %n fallos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer has %n mistakes left!</source>
        <translation>
            <numerusform>¡Al ordenador le queda %n fallo!</numerusform>
            <numerusform>¡Al ordenador le quedan %n fallos!</numerusform>
        </translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The word was %1)</source>
        <translation>¡Ay, ay, adiós!
(La palabra era %1)</translation>
    </message>
    <message>
        <source>There is no word of %1 letters in the dictionary</source>
        <translation>No hay ninguna palabra de %1 letras en el diccionario</translation>
    </message>
    <message>
        <source>Max word size %1</source>
        <translation>Longitud máx. %1</translation>
    </message>
    <message>
        <source>Max mistakes %1</source>
        <translation>Fallos máx. %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>hueco</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 ya se ha dicho.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2.</source>
        <translation>%1 está en la palabra. %2.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2 left.</source>
        <translation>%1 no está en la palabra. Quedan %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. Your lucky guesses have earned you a reprieve (this time).</source>
        <translation>%1 está en la palabra. %2. Tu buena suerte te ha valido el indulto (por esta vez).</translation>
    </message>
    <message>
        <source>%1 is not in the word. You&apos;re dead! Oh, oh Goodbye! (The word was %2)</source>
        <translation>%1 no está en la palabra. ¡Estás muerto! ¡Ay, ay, adiós! (La palabra era %2)</translation>
    </message>
    <message>
        <source>The game is over. Press New Game to play again.</source>
        <translation>La partida ha terminado. Pulsa Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimir</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Esa tecla</translation>
    </message>
    <message>
        <source>%1 is not a letter.</source>
        <translation>%1 no es una letra.</translation>
    </message>
    <message>
        <source>New game: a word of %1 letters, %2 allowed.</source>
        <translation>Nueva partida: una palabra de %1 letras, %2 permitidos.</translation>
    </message>
    <message>
        <source>New game: there is no word of %1 letters in the dictionary.</source>
        <translation>Nueva partida: no hay ninguna palabra de %1 letras en el diccionario.</translation>
    </message>
    <message>
        <source>Level %1, Tricky: words of up to %2 letters, %3 allowed.</source>
        <translation>Nivel %1, Tramposo: palabras de hasta %2 letras, %3 permitidos.</translation>
    </message>
    <message>
        <source>Level %1: words of up to %2 letters, %3 allowed.</source>
        <translation>Nivel %1: palabras de hasta %2 letras, %3 permitidos.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1</source>
        <translation>El ordenador ha adivinado tu palabra: %1</translation>
    </message>
    <message>
        <source>Oh, oh  Goodbye!
(The computer got no further than %1)</source>
        <translation>¡Ay, ay, adiós!
(El ordenador no pasó de %1)</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1.
The computer gives up: check the letters you marked.</source>
        <translation>Ninguna palabra del diccionario encaja con %1.
El ordenador se rinde: revisa las letras que marcaste.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1
with none of the letters %2.
The computer gives up: check the letters you marked.</source>
        <translation>Ninguna palabra del diccionario encaja con %1
sin ninguna de las letras %2.
El ordenador se rinde: revisa las letras que marcaste.</translation>
    </message>
    <message>
        <source>The computer guessed your word: %1. Press New Game to play again.</source>
        <translation>El ordenador ha adivinado tu palabra: %1. Pulsa Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>Oh, oh Goodbye! (The computer got no further than %1). Press New Game to play again.</source>
        <translation>¡Ay, ay, adiós! (El ordenador no pasó de %1). Pulsa Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Ninguna palabra del diccionario encaja con %1. El ordenador se rinde: revisa las letras que marcaste. Pulsa Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>No word of the dictionary fits %1 with none of the letters %2. The computer gives up: check the letters you marked. Press New Game to play again.</source>
        <translation>Ninguna palabra del diccionario encaja con %1 sin ninguna de las letras %2. El ordenador se rinde: revisa las letras que marcaste. Pulsa Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>Game ended. Press New Game to play again.</source>
        <translation>Partida terminada. Pulsa Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>The computer guesses %1. Mark each of the %2 letters of your word that is %1, with Tab and Space, then press Enter. Press Enter with none marked if %1 is not in your word.</source>
        <translation>El ordenador dice %1. Marca cada una de las %2 letras de tu palabra que sea %1, con Tabulador y Espacio, y pulsa Intro. Pulsa Intro sin marcar nada si %1 no está en tu palabra.</translation>
    </message>
    <message>
        <source>Letter %1 of %2, %3</source>
        <translation>Letra %1 de %2, %3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>How many letters are in your word? From %1 to %2; %2 is chosen. Press Enter to accept.</source>
        <translation>¿Cuántas letras tiene tu palabra? De %1 a %2; está elegido %2. Pulsa Intro para aceptar.</translation>
    </message>
    <message>
        <source>Your lucky guesses have earned
you a reprieve (this time)</source>
        <translation>Tu buena suerte te ha valido
el indulto (por esta vez)</translation>
    </message>
    <message>
        <source>You&apos;re dead!</source>
        <translation>¡Estás muerto!</translation>
    </message>
    <message>
        <source>It guesses</source>
        <translation>Dice</translation>
    </message>
    <message>
        <source>Your word so far</source>
        <translation>Tu palabra hasta ahora</translation>
    </message>
    <message>
        <source>The computer&apos;s guesses</source>
        <translation>Letras del ordenador</translation>
    </message>
    <message>
        <source>How many letters are in your word?</source>
        <translation>¿Cuántas letras tiene tu palabra?</translation>
    </message>
    <message>
        <source>The computer guessed
your word</source>
        <translation>El ordenador adivinó
tu palabra</translation>
    </message>
    <message>
        <source>The computer is dead!</source>
        <translation>¡El ordenador está muerto!</translation>
    </message>
    <message>
        <source>No word fits</source>
        <translation>Ninguna palabra encaja</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Partida terminada</translation>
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
        <translation>travesaño</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>cuerda</translation>
    </message>
    <message>
        <source>head</source>
        <translation>cabeza</translation>
    </message>
    <message>
        <source>body</source>
        <translation>cuerpo</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>brazo izquierdo</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>brazo derecho</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>pierna izquierda</translation>
    </message>
    <message>
        <source>left foot</source>
        <translation>pie izquierdo</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>pierna derecha</translation>
    </message>
    <message>
        <source>right foot</source>
        <translation>pie derecho</translation>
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
        <translation>Marco</translation>
    </message>
    <message>
        <source>The Convict guessed the letter </source>
        <translation>El Condenado dice la letra </translation>
    </message>
    <message>
        <source>Guessed letter</source>
        <translation>Letra elegida</translation>
    </message>
    <message>
        <source>Check each box where the letter belongs, then click OK</source>
        <translation>Marca cada casilla donde va la letra y pulsa Aceptar</translation>
    </message>
    <message>
        <source>Letters of the secret word</source>
        <translation>Letras de la palabra secreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TLengthDlg</name>
    <message>
        <source>Hangman - Your secret word</source>
        <translation>El ahorcado - Tu palabra secreta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Teclas de letras</translation>
    </message>
</context>
<context>
    <name>TLetterKey</name>
    <message>
        <source>%1, in the word</source>
        <translation>%1, en la palabra</translation>
    </message>
    <message>
        <source>%1, not in the word</source>
        <translation>%1, no está en la palabra</translation>
    </message>
    <message>
        <source>%1, not tried</source>
        <translation>%1, aún sin jugar</translation>
    </message>
</context>
<context>
    <name>TPlayerWordsText</name>
    <message>
        <source>not found</source>
        <translation>no se encuentra</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>damaged at line %1</source>
        <translation>dañada en la línea %1</translation>
    </message>
    <message>
        <source>no word of 3 to 10 letters</source>
        <translation>ninguna palabra de 3 a 10 letras</translation>
    </message>
    <message>
        <source>The word list %1 cannot be played: %2.</source>
        <translation>La lista de palabras %1 no sirve para jugar: %2.</translation>
    </message>
    <message>
        <source>The game plays %1 instead.</source>
        <translation>El juego usa %1 en su lugar.</translation>
    </message>
    <message>
        <source>Too short (fewer than 3 letters): %1</source>
        <translation>Demasiado cortas (menos de 3 letras): %1</translation>
    </message>
    <message>
        <source>Too long (more than 10 letters): %1</source>
        <translation>Demasiado largas (más de 10 letras): %1</translation>
    </message>
    <message>
        <source>Not one word (an apostrophe, a hyphen or a digit inside): %1</source>
        <translation>No es una sola palabra (un apóstrofo, un guion o una cifra dentro): %1</translation>
    </message>
    <message>
        <source>A letter that cannot be played: %1</source>
        <translation>Una letra que no se puede jugar: %1</translation>
    </message>
    <message>
        <source>Word list %1</source>
        <translation>Lista de palabras %1</translation>
    </message>
    <message>
        <source>Words that play: %1</source>
        <translation>Palabras que se juegan: %1</translation>
    </message>
    <message>
        <source>Words skipped: %1</source>
        <translation>Palabras omitidas: %1</translation>
    </message>
</context>
<context>
    <name>TQtDicUI</name>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>No se encuentra el diccionario %1</translation>
    </message>
    <message>
        <source>Overwrite %1?</source>
        <translation>¿Sobrescribir %1?</translation>
    </message>
    <message>
        <source>Save %1?</source>
        <translation>¿Guardar %1?</translation>
    </message>
</context>
<context>
    <name>TTeacherList</name>
    <message>
        <source>it holds no word of 3 to 10 letters a-z</source>
        <translation>no contiene ninguna palabra de 3 a 10 letras a-z</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>No se puede jugar con %1: %2</translation>
    </message>
</context>
</TS>
