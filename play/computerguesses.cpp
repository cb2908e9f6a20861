// SPDX-License-Identifier: GPL-3.0-or-later
#include "computerguesses.h"

#include <QEvent>

#include "form1.h"
#include "humanscoredlg.h"
#include "lengthdlg.h"
#include "newgameroute.h"
#include "udict.h"

TComputerGuesses::TComputerGuesses(TForm1& Form_, THumanScoreDlg& Dialog_)
    : LengthDlg(std::make_unique<TLengthDlg>()), Form(Form_), Dialog(Dialog_) {
  Game.Strategy.SeedFromClock();
  RouteNewGame(Form, this, &TComputerGuesses::NewGameBtnClick);
  connect(LengthDlg.get(), &QDialog::finished, this, &TComputerGuesses::LengthChosen);
  connect(&Dialog, &QDialog::finished, this, &TComputerGuesses::Marked);
  Dialog.installEventFilter(this);
}

TComputerGuesses::~TComputerGuesses() = default;

void TComputerGuesses::NewGameBtnClick() {
  const TLevelRules Level = LevelRules(Form.MaxWordSize);
  LengthDlg->SetRange(Level.ShortestWord, Level.MaxWordSize);
  LengthDlg->setWindowModality(Qt::ApplicationModal);
  LengthDlg->show();
}

void TComputerGuesses::LengthChosen(int Result) {
  if (Result != QDialog::Accepted) return;  // Cancel leaves the window as it was
  Game.NewGame(MainDic, LengthDlg->Length(), Form.MaxMistakes);
  Form.ShowComputerGame(Game);
  Guess();
}

void TComputerGuesses::Guess() {
  if (Game.NextGuess() == 0) {
    Form.ShowComputerEnd(Game);
    return;
  }
  Form.ShowComputerGuess(Game);
  Dialog.Pattern = Game.Pattern();
  Dialog.Letter = Game.Letter();
  CloseAsked = false;
  Dialog.setWindowModality(Qt::ApplicationModal);
  Dialog.show();
}

bool TComputerGuesses::eventFilter(QObject* Watched, QEvent* Event) {
  // A close asked of the dialog, not an answer: the game ends there.
  if (Watched == &Dialog && Event->type() == QEvent::Close && Game.InPlay()) CloseAsked = true;
  return QObject::eventFilter(Watched, Event);
}

void TComputerGuesses::Marked(int Result) {
  if (!Game.InPlay()) return;
  if (CloseAsked) {
    Game.End();
    Form.ShowComputerEnd(Game);
    return;
  }
  // Rejected: OK with nothing marked, the letter is not in the word.
  const TGuessOutcome Outcome =
      Game.Answer(Result == QDialog::Accepted ? Dialog.Pattern : Game.Pattern());
  if (Outcome.Applied()) Form.ShowComputerAnswer(Outcome);
  if (Game.InPlay())
    Guess();
  else
    Form.ShowComputerEnd(Game);
}
