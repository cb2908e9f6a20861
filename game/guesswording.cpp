// SPDX-License-Identifier: GPL-3.0-or-later
#include "guesswording.h"

#include "gallows.h"

namespace {

// Turns the state of a game into translated text, in one form for the window and another for a
// screen reader. The functions keep no state and can be called in any order; each builds its text
// from its arguments alone. Small helpers spell out patterns, list letters, count mistakes and
// tidy definitions, so that the shown and spoken forms agree. The later functions do the same for
// the game in which the computer guesses, choosing the sentence by the state that game has
// reached.
QString Letter(char c) { return QString(QLatin1Char(c)); }
QString Text(std::string_view Word) {
  return QString::fromLatin1(Word.data(), static_cast<qsizetype>(Word.size()));
}

// "1 mistake", "10 mistakes": in the middle of a sentence for the ear.
QString Mistakes(int Count) {
  // One is worded apart, and the phrase is put whole into a longer sentence, as in "2 mistakes
  // left".
  return Count == 1 ? TGuessWording::tr("1 mistake") : TGuessWording::tr("%1 mistakes").arg(Count);
}

}  // namespace

// Looks the text up at run time, for sentences kept as constants; one without a translation comes
// back as it is.
QString Translated(const char* Source) { return TGuessWording::tr(Source); }

QString SpacedOut(std::string_view Pattern, const QString& Open) {
  QStringList Letters;
  // With "blank" for Open, a pattern of C, an open place and T becomes "C blank T".
  for (char c : Pattern) Letters << (c == OpenLetter ? Open : Letter(c));
  return Letters.join(' ');
}

QString LetterList(std::string_view Letters) {
  QStringList List;
  for (char c : Letters) List << Letter(c);
  return List.join(TGuessWording::tr(", "));
}

// --- The main window --------------------------------------------------------

QString WordShown(std::string_view Pattern) {
  // An empty pattern stays empty; without the test it would show a lone space.
  return Pattern.empty() ? QString() : SpacedOut(Pattern) + ' ';
}

QString GuessesShown(std::string_view Guesses) {
  // The list ends in a separator, ready for the next guess: A and E give "A, E, ". No guesses give
  // no separator.
  return Guesses.empty() ? QString() : LetterList(Guesses) + TGuessWording::tr(", ");
}

QString MistakesLeftText(int MistakesLeft) {
  // The count goes in as %n so that a translation can choose its plural form by it.
  return TGuessWording::tr("You have %n mistakes left!", nullptr, MistakesLeft);
}

QString ComputerMistakesLeftText(int MistakesLeft) {
  return TGuessWording::tr("The computer has %n mistakes left!", nullptr, MistakesLeft);
}

QString OutcomeShown(const TGuessOutcome& Outcome) {
  // While the game is on, neither test holds and the outcome is empty.
  if (Outcome.Won()) return Translated(ReprieveText);
  if (Outcome.Lost()) return Translated(DeadText);
  return QString();
}

QString PictureDescription(int Drawn, int Total) {
  if (Drawn <= 0) return TGuessWording::tr("No piece of the gallows drawn");
  QStringList Names;
  for (int Number = 1; Number <= Drawn; ++Number) Names << PieceName(Number);
  return TGuessWording::tr("%1 of %2 pieces drawn: %3")
      .arg(QString::number(Drawn), QString::number(Total), Names.join(TGuessWording::tr(", ")));
}

QString GoodbyeText(std::string_view Word) {
  return TGuessWording::tr("Oh, oh  Goodbye!\n(The word was %1)").arg(Text(Word));
}

namespace {

// A definition as a sentence: "Indicate by signs."
QString Sentence(QString Text) {
  Text = Text.trimmed();
  // Must come before the first letter is raised, since an empty text has none.
  if (Text.isEmpty()) return Text;
  Text[0] = Text[0].toUpper();
  // A definition that already ends a sentence gets no second mark.
  if (!Text.endsWith(u'.') && !Text.endsWith(u'!') && !Text.endsWith(u'?')) Text += u'.';
  return Text;
}

}  // namespace

QString WithMeaning(const QString& Shown, std::string_view Word, const QString& Meaning) {
  // A blank meaning adds nothing, not even the empty line.
  if (Meaning.trimmed().isEmpty()) return Shown;
  // Both values go in with one call, so a "%1" or "%2" inside a definition is not taken for a
  // place to fill. An empty Shown leaves the two line breaks in front; ShowBandEnd trims them off.
  return Shown + "\n\n" + TGuessWording::tr("%1: %2").arg(Text(Word), Sentence(Meaning));
}

QString GoodbyeText(std::string_view Word, const QString& Meaning) {
  return WithMeaning(GoodbyeText(Word), Word, Meaning);
}

QString SpeakMeaning(const QString& Meaning) {
  // A blank Meaning would leave the sentence unfinished, so callers test for it first, as
  // ShowBandEnd does.
  return TGuessWording::tr("It means: %1").arg(Sentence(Meaning));
}

QString NoWordOfLengthText(int Length) {
  return TGuessWording::tr("There is no word of %1 letters in the dictionary").arg(Length);
}

QString MaxWordSizeText(int Size) { return TGuessWording::tr("Max word size %1").arg(Size); }

QString MaxMistakesText(int Mistakes) { return TGuessWording::tr("Max mistakes %1").arg(Mistakes); }

// --- The sentences a screen reader speaks -----------------------------------

QString SpokenWord(std::string_view Revealed) {
  // Open places are spoken as a word, so the listener can count them.
  return SpacedOut(Revealed, TGuessWording::tr("blank"));
}

QString SpeakGuess(const TGuessOutcome& Outcome) {
  const QString L = Letter(Outcome.Letter);
  switch (Outcome.Result) {
    case TGuessResult::Repeat:
      return TGuessWording::tr("%1 was already guessed.").arg(L);
    case TGuessResult::Hit:
      return TGuessWording::tr("%1 is in the word. %2.").arg(L, SpokenWord(Outcome.Revealed));
    case TGuessResult::Miss:
      // With one mistake left after X: "X is not in the word. 1 mistake left."
      return TGuessWording::tr("%1 is not in the word. %2 left.")
          .arg(L, Mistakes(Outcome.MistakesLeft));
    case TGuessResult::WordComplete:
      return TGuessWording::tr(
                 "%1 is in the word. %2. Your lucky guesses have earned you a reprieve (this "
                 "time).")
          .arg(L, SpokenWord(Outcome.Revealed));
    case TGuessResult::FigureComplete:
      // The secret word is given whole, not letter by letter as SpokenWord gives the pattern.
      return TGuessWording::tr(
                 "%1 is not in the word. You're dead! Oh, oh Goodbye! (The word "
                 "was %2)")
          .arg(L, Text(Outcome.SecretWord));
    case TGuessResult::NotALetter:
      // Typed is a full code point; one beyond 16 bits becomes two QChars in the string.
      return SpeakNotALetter(QString::fromUcs4(&Outcome.Typed, 1));
    case TGuessResult::GameOver:
      // Leaves the switch for the closing sentence, the only result that does so.
      break;
  }
  return TGuessWording::tr("The game is over. Press New Game to play again.");
}

QString SpeakNotALetter(const QString& Typed) {
  // Keys whose character cannot be heard are named.
  QString Name;
  // The named keys are tested before the general one for codes below 0x20, or Tab and Enter would
  // be "That key". Delete, 0x7f, lies above that range and needs its own test. A visible character
  // stands for itself: "7 is not a letter."
  if (Typed == " ")
    Name = TGuessWording::tr("Space");
  else if (Typed == "\r" || Typed == "\n")
    Name = TGuessWording::tr("Enter");
  else if (Typed == "\t")
    Name = TGuessWording::tr("Tab");
  else if (Typed == "\b")
    Name = TGuessWording::tr("Backspace");
  else if (Typed == "\x1b")
    Name = TGuessWording::tr("Escape");
  else if (Typed == "\x7f")
    Name = TGuessWording::tr("Delete");
  else if (Typed.size() == 1 && Typed[0].unicode() < 0x20)
    Name = TGuessWording::tr("That key");
  else
    Name = Typed;
  return TGuessWording::tr("%1 is not a letter.").arg(Name);
}

QString SpeakNewGame(int Length, int MistakesAllowed) {
  // A length of 5 with 1 mistake gives "New game: a word of 5 letters, 1 mistake allowed."
  return TGuessWording::tr("New game: a word of %1 letters, %2 allowed.")
      .arg(QString::number(Length), Mistakes(MistakesAllowed));
}

QString SpeakNoWord(int Length) {
  return TGuessWording::tr("New game: there is no word of %1 letters in the dictionary.")
      .arg(Length);
}

QString SpeakLevel(int Level, int MaxWordSize, int MaxMistakes, bool Tricky) {
  // Both sentences number their places alike, so one set of values serves either; keep them in
  // step when rewording.
  return (Tricky ? TGuessWording::tr("Level %1, Tricky: words of up to %2 letters, %3 allowed.")
                 : TGuessWording::tr("Level %1: words of up to %2 letters, %3 allowed."))
      .arg(QString::number(Level), QString::number(MaxWordSize), Mistakes(MaxMistakes));
}

// --- The game in which the computer guesses ---------------------------------

QString ComputerEndShown(TComputerState End) {
  switch (End) {
    case TComputerState::Won:
      return Translated(ComputerWonText);
    case TComputerState::Lost:
      return Translated(ComputerDeadText);
    case TComputerState::NoWord:
      return Translated(NoWordFitsText);
    default:
      return Translated(GameEndedText);
  }
}

// The won game's pattern is run together as a word; the others are spaced out so that open places
// can be told apart.
QString ComputerEndMessage(const TComputerGame& Game) {
  const QString Pattern = SpacedOut(Game.Pattern());
  switch (Game.State()) {
    case TComputerState::Won:
      return TGuessWording::tr("The computer guessed your word: %1").arg(Text(Game.Pattern()));
    case TComputerState::Lost:
      return TGuessWording::tr("Oh, oh  Goodbye!\n(The computer got no further than %1)")
          .arg(Pattern);
    case TComputerState::NoWord:
      // With no missed letters the clause that lists them is left out, as it would have nothing to
      // name.
      if (Game.Missed().empty())
        return TGuessWording::tr(
                   "No word of the dictionary fits %1.\nThe computer gives up: check the "
                   "letters you marked.")
            .arg(Pattern);
      return TGuessWording::tr(
                 "No word of the dictionary fits %1\nwith none of the letters %2.\nThe computer "
                 "gives up: check the letters you marked.")
          .arg(Pattern, LetterList(Game.Missed()));
    default:
      // Any other state gives no message, while SpeakComputerEnd still has a sentence for it.
      return QString();
  }
}

// Follows the branches of ComputerEndMessage, but without line breaks and with what to press next.
// A state added to one needs its wording in the other.
QString SpeakComputerEnd(const TComputerGame& Game) {
  const QString Pattern = SpacedOut(Game.Pattern());
  switch (Game.State()) {
    case TComputerState::Won:
      return TGuessWording::tr("The computer guessed your word: %1. Press New Game to play again.")
          .arg(Text(Game.Pattern()));
    case TComputerState::Lost:
      return TGuessWording::tr(
                 "Oh, oh Goodbye! (The computer got no further than %1). Press New Game to play "
                 "again.")
          .arg(Pattern);
    case TComputerState::NoWord:
      if (Game.Missed().empty())
        return TGuessWording::tr(
                   "No word of the dictionary fits %1. The computer gives up: check the letters "
                   "you marked. Press New Game to play again.")
            .arg(Pattern);
      return TGuessWording::tr(
                 "No word of the dictionary fits %1 with none of the letters %2. The computer "
                 "gives up: check the letters you marked. Press New Game to play again.")
          .arg(Pattern, LetterList(Game.Missed()));
    default:
      return TGuessWording::tr("Game ended. Press New Game to play again.");
  }
}

// The underscore keeps the parameter from hiding the function Letter, which is called below. One
// value fills every %1 in the sentence.
QString SpeakComputerGuess(char Letter_, int Length) {
  return TGuessWording::tr(
             "The computer guesses %1. Mark each of the %2 letters of your word that is %1, with "
             "Tab and Space, then press Enter. Press Enter with none marked if %1 is not in your "
             "word.")
      .arg(Letter(Letter_), QString::number(Length));
}

// Place is spoken as given, so the first box must be passed as 1, not 0.
QString SpeakBox(int Place, int Length, char Shown) {
  return TGuessWording::tr("Letter %1 of %2, %3")
      .arg(QString::number(Place), QString::number(Length),
           Shown == OpenLetter ? TGuessWording::tr("open") : Letter(Shown));
}

QString SpeakLengthQuestion(int Shortest, int Longest) {
  // The second value fills both %2 places: 3 and 10 give "From 3 to 10; 10 is chosen."
  return TGuessWording::tr(
             "How many letters are in your word? From %1 to %2; %2 is chosen. Press Enter to "
             "accept.")
      .arg(Shortest)
      .arg(Longest);
}
