// SPDX-License-Identifier: GPL-3.0-or-later
// Both new ways of playing through the real main window and dialogs, with
// key events: a friend's word refused and accepted, never switched at the
// Tricky level, Cancel starting nothing; the computer guessing a word and
// winning, losing, finding that no word fits, and a game ended mid-way.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <set>

#include "form1.h"
#include "guesswording.h"
#include "image.h"
#include "lengthdlg.h"
#include "minidata.h"
#include "playtest.h"
#include "wordhelp.h"
#include "wordnet.h"

using TState = TComputerGuesses::TState;

class TPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void titles_data();
  void titles();
  void friendsWord_data();
  void friendsWord();
  void friendsWordCancelled();
  void friendsWordNeverSwitched();
  void computerGuesses_data();
  void computerGuesses();
  void computerWinSaysWhatTheWordMeant();
  void lengthAsked_data();
  void lengthAsked();
  void computerGameEndedMidway();

 private:
  TTempDir Dir;
};

void TPlayTest::titles_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("newGameTakenOver");
  QTest::newRow("computer's word")
      << int(TPlayMode::ComputersWord) << "Hangman - with the Tricky level" << false;
  QTest::newRow("two players") << int(TPlayMode::TwoPlayers) << "Hangman - Two Players" << true;
  QTest::newRow("computer guesses")
      << int(TPlayMode::ComputerGuesses) << "Hangman - The Computer Guesses Your Word" << true;
}

// Each way names itself in the title; only the new ones take New Game over,
// and then a click starts no game of the window's own.
void TPlayTest::titles() {
  QFETCH(int, mode);
  QFETCH(QString, title);
  QFETCH(bool, newGameTakenOver);
  TPlayWindows P(static_cast<TPlayMode>(mode));
  P.Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  P.Window.SetLevel(3);
  QCOMPARE(P.Window->windowTitle(), title);
  QCOMPARE(P.Play != nullptr, newGameTakenOver);
  P.Window.NewGame();
  QCOMPARE(P.Window->SecretWord.empty(), newGameTakenOver);
  QCOMPARE(P.WordDialog->isVisible(), mode == int(TPlayMode::TwoPlayers));
  QCOMPARE(P.Computer() && P.Computer()->LengthDlg->isVisible(),
           mode == int(TPlayMode::ComputerGuesses));
  P.WordDialog->reject();
  if (P.Computer()) P.Computer()->LengthDlg->reject();
}

void TPlayTest::friendsWord_data() {
  QTest::addColumn<QStringList>("tries");  // typed in turn, each ended by Return
  QTest::addColumn<QStringList>("boxes");  // the refusals shown
  QTest::newRow("accepted at once") << QStringList{"tiger"} << QStringList{};
  QTest::newRow("lower case accepted") << QStringList{"Tiger"} << QStringList{};
  QTest::newRow("too long, then accepted")
      << QStringList{"tigers", "tiger"}
      << QStringList{"Word may not exceed 5 at current level\nTry again"};
  QTest::newRow("unknown, flagged, then accepted")
      << QStringList{"zebra", "cows", "tiger"}
      << QStringList{"Sorry, that word is not recognized here, try again",
                     "Sorry, that word is not recognized here, try again"};
}

void TPlayTest::friendsWord() {
  QFETCH(QStringList, tries);
  QFETCH(QStringList, boxes);
  TPlayWindows P(TPlayMode::TwoPlayers);
  P.Window.LoadWords(WritePackedWords(Dir, {"cow", "cows/40", "tiger", "tigers"}));
  P.Window.SetLevel(5);
  P.Window.NewGame();
  QVERIFY(P.WordDialog->isVisible());
  QVERIFY(P.WordDialog->isModal());
  QCOMPARE(P.WordDialog->windowTitle(),
           QString("Hangman - Enter a secret word up to 5 characters"));
  for (const QString& Word : tries) {
    QVERIFY(P.TypeSecretWord(Word));
    // A refused word leaves the box empty and the dialog open.
    if (Word != tries.last()) {
      QVERIFY(P.WordDialog->isVisible());
      QCOMPARE(P.WordDialog->WordEdt->text(), QString());
    }
  }
  QVERIFY(!P.WordDialog->isVisible());
  QCOMPARE(P.Window.Boxes.Texts, boxes);
  QCOMPARE(P.Window->SecretWord, std::string("TIGER"));
  QCOMPARE(P.Window->WordLbl->text(), QString("_ _ _ _ _ "));
  QVERIFY(P.Window->PlayerPanel->isVisible());
  QVERIFY(!P.Window->Panel2->isVisible());
  // The other player guesses in the window as in the computer's game.
  P.Window.Type("tigre");
  QCOMPARE(P.Window->DeadLbl->text(), QString(ReprieveText));
}

void TPlayTest::friendsWordCancelled() {
  TPlayWindows P(TPlayMode::TwoPlayers);
  P.Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  P.Window.SetLevel(3);
  P.Window.NewGame();
  QVERIFY(QTest::qWaitForWindowActive(P.WordDialog.get()));
  QTest::keyClicks(P.WordDialog->WordEdt, "cow");
  QTest::keyClick(P.WordDialog->WordEdt, Qt::Key_Escape);
  QVERIFY(!P.WordDialog->isVisible());
  QVERIFY(P.Window->Panel2->isVisible());
  QVERIFY(!P.Window->PlayerPanel->isVisible());
  QVERIFY(P.Window->SecretWord.empty());
}

// At level 10 the computer's own word keeps switching away from each guess;
// a friend's word stays as typed, so its letters hit.
void TPlayTest::friendsWordNeverSwitched() {
  TPlayWindows P(TPlayMode::TwoPlayers);
  P.Window.LoadWords(WritePlainWords(Dir, {"bat", "cat", "cow", "dog", "hat"}));
  P.Window.SetLevel(10);
  P.Window.NewGame();
  QVERIFY(P.TypeSecretWord("cow"));
  P.Window.Type("o");
  QCOMPARE(P.Window->SecretWord, std::string("COW"));
  QCOMPARE(P.Window->WordLbl->text(), QString("_ O _ "));
  P.Window.Type("xcw");
  QCOMPARE(P.Window->SecretWord, std::string("COW"));
  QCOMPARE(P.Window->DeadLbl->text(), QString(ReprieveText));
}

void TPlayTest::computerGuesses_data() {
  QTest::addColumn<QStringList>("words");
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("secret");  // what the player marks; "" marks nothing
  QTest::addColumn<int>("end");
  QTest::addColumn<QString>("outcome");  // DeadLbl
  QTest::addColumn<QString>("box");      // the message box, its start
  QTest::addColumn<int>("misses");       // pieces drawn follow from them
  QTest::addColumn<QString>("spoken");   // the closing sentence
  const QString Again = " Press New Game to play again.";
  QTest::newRow("won") << QStringList{"cat", "cot", "cow", "dog"} << 3 << "COW" << int(TState::Won)
                       << ComputerWonText << "The computer guessed your word: COW" << -1
                       << "The computer guessed your word: COW." + Again;
  // Ten words share ABCDE; the player says no to each sixth letter until the
  // figure is complete (8 mistakes at level 9).
  QTest::newRow("lost") << QStringList{"abcdef", "abcdeg", "abcdeh", "abcdei", "abcdej",
                                       "abcdek", "abcdel", "abcdem", "abcden", "abcdeo"}
                        << 9 << "ABCDE" << int(TState::Lost) << ComputerDeadText
                        << "Oh, oh  Goodbye!\n(The computer got no further than A B C D E _)" << 8
                        << "Oh, oh Goodbye! (The computer got no further than A B C D E _)." +
                               Again;
  QTest::newRow("no word fits")
      << QStringList{"cat", "cow"} << 3 << "" << int(TState::NoWord) << NoWordFitsText
      << "No word of the dictionary fits _ _ _\nwith none of the letters C." << 1
      << "No word of the dictionary fits _ _ _ with none of the letters C. The computer gives up: "
         "check the letters you marked." +
             Again;
  // Level 4 asks for 4 letters first: no word has them, and nothing is guessed.
  QTest::newRow("no word of the length")
      << QStringList{"cat", "cow"} << 4 << "" << int(TState::NoWord) << NoWordFitsText
      << "No word of the dictionary fits _ _ _ _.\nThe computer gives up" << 0
      << "No word of the dictionary fits _ _ _ _. The computer gives up: check the letters you "
         "marked." +
             Again;
}

void TPlayTest::computerGuesses() {
  QFETCH(QStringList, words);
  QFETCH(int, level);
  QFETCH(QString, secret);
  QFETCH(int, end);
  QFETCH(QString, outcome);
  QFETCH(QString, box);
  QFETCH(int, misses);
  QFETCH(QString, spoken);
  TPlayWindows P(TPlayMode::ComputerGuesses);
  P.Window.LoadWords(WritePlainWords(Dir, words));
  P.Window.SetLevel(level);
  P.Computer()->Game.Strategy.Random.seed(3);
  P.Window.NewGame();
  TLengthDlg& Length = *P.Computer()->LengthDlg;
  QVERIFY(QTest::qWaitForWindowActive(&Length));
  // The longest length is chosen; the test's words are of the level's own
  // length unless it is 9, where Down picks 6.
  QCOMPARE(Length.LengthBox->value(), level);
  if (level == 9)
    for (int Step = 0; Step < 3; ++Step) QTest::keyClick(Length.LengthBox, Qt::Key_Down);
  QTest::keyClick(Length.LengthBox, Qt::Key_Return);
  QVERIFY(!Length.isVisible());
  // Playing, unless no word has the length, which ends the game at once.
  QVERIFY(P.Computer()->State() == TState::Playing || misses == 0);
  QCOMPARE(P.Window->WordLbl->text(), QString("_ ").repeated(Length.Length()));

  const std::string Guessed = P.PlayOut(secret.toStdString());
  QCOMPARE(int(P.Computer()->State()), end);
  QCOMPARE(P.Window->DeadLbl->text(), outcome);
  QCOMPARE(P.Window.Boxes.Texts.size(), 1);
  QCOMPARE(P.Window.Boxes.Texts[0].left(box.size()), box);
  QCOMPARE(P.Window->NewGameBtn->accessibleDescription(), spoken);
  // Every letter guessed once, each in the window's list.
  QCOMPARE(std::set<char>(Guessed.begin(), Guessed.end()).size(), Guessed.size());
  QString Listed;
  for (char c : Guessed) Listed += QString(QChar(c)) + ", ";
  QCOMPARE(P.Window->Guesseslbl->text(), Listed);
  if (misses >= 0) {
    QCOMPARE(P.Computer()->Game.MaxMistakes - P.Computer()->Game.MistakesLeft, misses);
    QCOMPARE(P.Window->MovesLeftLbl->text(),
             QString("The computer has %1 mistakes left!").arg(P.Computer()->Game.MistakesLeft));
  }
  QCOMPARE(P.Computer()->Game.FigureComplete(), end == int(TState::Lost));
  // Over: the window is free, and New Game starts afresh.
  QVERIFY(!P.ScoreDialog->isVisible());
  P.Window.NewGame();
  QVERIFY(Length.isVisible());
  Length.reject();
}

// The player's word, guessed by the computer, and what it means; a lost
// game of the computer's has no word to tell of.
void TPlayTest::computerWinSaysWhatTheWordMeant() {
  TTempDir Data;
  WriteMiniWordNet(Data, {{"noun", "cow", 5, "mature female of mammals"}}, {}, "");
  const TWordNet Net(QString::fromStdString(Data / "wordnet"));
  const TWordHelp Help(&Net);
  TPlayWindows P(TPlayMode::ComputerGuesses);
  P.Window->WordHelp = &Help;
  P.Window.LoadWords(WritePlainWords(Dir, {"cat", "cot", "cow", "dog"}));
  P.Window.SetLevel(3);
  P.Computer()->Game.Strategy.Random.seed(3);
  P.Window.NewGame();
  TLengthDlg& Length = *P.Computer()->LengthDlg;
  QVERIFY(QTest::qWaitForWindowActive(&Length));
  QTest::keyClick(Length.LengthBox, Qt::Key_Return);
  P.PlayOut("COW");
  QCOMPARE(int(P.Computer()->State()), int(TState::Won));
  QCOMPARE(P.Window.Boxes.Texts,
           QStringList{"The computer guessed your word: COW\n\nCOW: Mature female of mammals."});
  QCOMPARE(P.Window->NewGameBtn->accessibleDescription(),
           QString("The computer guessed your word: COW. Press New Game to play again. It means: "
                   "Mature female of mammals."));
}

void TPlayTest::lengthAsked_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("shortest");
  QTest::newRow("level 3") << 3 << 3;
  QTest::newRow("level 6") << 6 << 4;
  QTest::newRow("level 10") << 10 << 6;
}

// From the level's shortest length to its longest, no further either way;
// modal, as the letter-placement dialog after it.
void TPlayTest::lengthAsked() {
  QFETCH(int, level);
  QFETCH(int, shortest);
  TPlayWindows P(TPlayMode::ComputerGuesses);
  P.Window.SetLevel(level);
  P.Window.NewGame();
  TLengthDlg& Length = *P.Computer()->LengthDlg;
  QVERIFY(QTest::qWaitForWindowActive(&Length));
  // The question holds the window until it is answered.
  QCOMPARE(QApplication::activeModalWidget(), &Length);
  QCOMPARE(QApplication::focusWidget(), Length.LengthBox);
  QTest::keyClick(Length.LengthBox, Qt::Key_Up);
  QCOMPARE(Length.LengthBox->value(), level);
  for (int Step = 0; Step < 10; ++Step) QTest::keyClick(Length.LengthBox, Qt::Key_Down);
  QCOMPARE(Length.LengthBox->value(), shortest);
  // Cancel starts nothing.
  QTest::keyClick(Length.LengthBox, Qt::Key_Escape);
  QVERIFY(!Length.isVisible());
  QCOMPARE(P.Computer()->State(), TState::Idle);
  QVERIFY(P.Window->Panel2->isVisible());
}

// Closing the letter-placement dialog ends the game; the window can then be closed.
void TPlayTest::computerGameEndedMidway() {
  TPlayWindows P(TPlayMode::ComputerGuesses);
  P.Window.LoadWords(WritePlainWords(Dir, {"cat", "cot", "cow", "dog"}));
  P.Window.SetLevel(3);
  P.Window.NewGame();
  QVERIFY(QTest::qWaitForWindowActive(P.Computer()->LengthDlg.get()));
  QTest::keyClick(P.Computer()->LengthDlg->LengthBox, Qt::Key_Return);
  QVERIFY(P.MarkFor("COW"));
  QVERIFY(P.ScoreDialog->isVisible());
  QCOMPARE(QApplication::activeModalWidget(), P.ScoreDialog.get());
  // Escape is kept from the dialog: a stray key must not answer.
  QVERIFY(QTest::qWaitForWindowActive(P.ScoreDialog.get()));
  QTest::keyClick(P.ScoreDialog->focusWidget(), Qt::Key_Escape);
  QVERIFY(P.ScoreDialog->isVisible());
  QVERIFY(P.ScoreDialog->close());
  QCOMPARE(P.Computer()->State(), TState::Ended);
  QCOMPARE(P.Window->DeadLbl->text(), QString(GameEndedText));
  QCOMPARE(P.Window->NewGameBtn->accessibleDescription(),
           QString("Game ended. Press New Game to play again."));
  QVERIFY(P.Window.Boxes.Texts.isEmpty());
  QVERIFY(!QApplication::activeModalWidget());
  QVERIFY(P.Window->close());
}

QTEST_MAIN(TPlayTest)
#include "play_test.moc"
