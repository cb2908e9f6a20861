// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game shows or speaks about a guess, a game and its end, in
// one place: the main window's labels and message boxes, the sentences a
// screen reader hears, and the texts of the game in which the computer
// guesses. The rules hand over values (rules.h, computergame.h); these
// functions word them. The English texts are the translations' source texts
// (the context TGuessWording): a translation replaces each one whole.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "computergame.h"
#include "rules.h"

// The translation context of the texts below.
class TGuessWording {
  Q_DECLARE_TR_FUNCTIONS(TGuessWording)
};

// Fixed texts, as source texts: shown through Translated (tr()).
inline constexpr char ReprieveText[] = QT_TRANSLATE_NOOP(
    "TGuessWording", "Your lucky guesses have earned\nyou a reprieve (this time)");
inline constexpr char DeadText[] = QT_TRANSLATE_NOOP("TGuessWording", "You're dead!");
inline constexpr char ComputerGuessLabel[] = QT_TRANSLATE_NOOP("TGuessWording", "It guesses");
inline constexpr char YourWordLabel[] = QT_TRANSLATE_NOOP("TGuessWording", "Your word so far");
inline constexpr char ComputerGuessesLabel[] =
    QT_TRANSLATE_NOOP("TGuessWording", "The computer's guesses");
inline constexpr char LengthQuestion[] =
    QT_TRANSLATE_NOOP("TGuessWording", "How many letters are in your word?");
inline constexpr char ComputerWonText[] =
    QT_TRANSLATE_NOOP("TGuessWording", "The computer guessed\nyour word");
inline constexpr char ComputerDeadText[] =
    QT_TRANSLATE_NOOP("TGuessWording", "The computer is dead!");
inline constexpr char NoWordFitsText[] = QT_TRANSLATE_NOOP("TGuessWording", "No word fits");
inline constexpr char GameEndedText[] = QT_TRANSLATE_NOOP("TGuessWording", "Game ended");

// One of the fixed texts above as the player reads it.
QString Translated(const char* Source);

// --- The patterns and letter lists, for the eye and the ear ----------------

// Pattern ("C_W", '_' open) with a blank between its letters, each open one
// written Open: "C _ W". Every spaced-out word of the game is made here.
QString SpacedOut(std::string_view Pattern, const QString& Open = QStringLiteral("_"));
// The letters of Letters ("XQZ") as a list: "X, Q, Z".
QString LetterList(std::string_view Letters);

// --- The main window --------------------------------------------------------

// The word's label: each letter followed by a blank, "_ O O _ _ _ ".
QString WordShown(std::string_view Pattern);
// The guesses' label: each letter followed by a comma, "A, E, ".
QString GuessesShown(std::string_view Guesses);
// The mistakes left of the player's game, or of the computer's.
QString MistakesLeftText(int MistakesLeft);
QString ComputerMistakesLeftText(int MistakesLeft);
// The outcome label for a guess that ended the player's game; empty otherwise.
QString OutcomeShown(const TGuessOutcome& Outcome);
// The gallows picture for screen readers: Drawn of Total pieces, named.
QString PictureDescription(int Drawn, int Total);
// The message box that ends a lost game, naming the word.
QString GoodbyeText(std::string_view Word);
// The same with what the word means as a second paragraph; GoodbyeText
// alone when Meaning is empty.
QString GoodbyeText(std::string_view Word, const QString& Meaning);
// What the word meant, as heard after the end of a game.
QString SpeakMeaning(const QString& Meaning);
// Text with what Word means as a second paragraph; Text alone when Meaning
// is empty.
QString WithMeaning(const QString& Text, std::string_view Word, const QString& Meaning);
QString NoWordOfLengthText(int Length);
QString MaxWordSizeText(int Size);
QString MaxMistakesText(int Mistakes);

// --- The sentences a screen reader speaks -----------------------------------

// The word so far letter by letter, "blank" for each hidden one:
// "E E blank blank E".
QString SpokenWord(std::string_view Revealed);
// What one key typed in the letter box did, from its outcome.
QString SpeakGuess(const TGuessOutcome& Outcome);
// A key that is not a letter; Typed is its character.
QString SpeakNotALetter(const QString& Typed);
// A new game on a word of Length letters; one for which the dictionary has
// no word of the length drawn.
QString SpeakNewGame(int Length, int MistakesAllowed);
QString SpeakNoWord(int Length);
// What the level trackbar sets at Level.
QString SpeakLevel(int Level, int MaxWordSize, int MaxMistakes, bool Tricky);

// --- The game in which the computer guesses ---------------------------------

// The outcome label at the end of the computer's game.
QString ComputerEndShown(TComputerState End);
// The message box at its end; empty for a game the player stopped.
QString ComputerEndMessage(const TComputerGame& Game);
// The sentence heard at its end, ending with what to do next.
QString SpeakComputerEnd(const TComputerGame& Game);
// Spoken as the letter-placement dialog opens.
QString SpeakComputerGuess(char Letter, int Length);
// Spoken for a box of that dialog as it is toggled: its new state.
QString SpeakBox(int Place, int Length, char Shown);
// Spoken as the length question opens.
QString SpeakLengthQuestion(int Shortest, int Longest);
