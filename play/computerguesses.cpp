// SPDX-License-Identifier: GPL-3.0-or-later
#include "computerguesses.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accessibility.h"
#include "colours.h"
#include "form1.h"
#include "guesstexts.h"
#include "humanscoredlg.h"
#include "image.h"
#include "labels.h"
#include "lengthdlg.h"
#include "letterband.h"
#include "messagebox.h"
#include "newgameroute.h"
#include "udict.h"

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

}  // namespace

TComputerGuesses::TComputerGuesses(TForm1& Form_, THumanScoreDlg& Dialog_)
    : LengthDlg(std::make_unique<TLengthDlg>()), Form(Form_), Dialog(Dialog_) {
  Strategy.SeedFromClock();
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
  Form.Panel2->hide();
  Form.PlayerPanel->show();
  Form.GallowsImage->show();
  Strategy.NewGame(MainDic, LengthDlg->Length());
  // The window's own game is over; its letter box only shows the guess.
  Form.Edit1->setReadOnly(true);
  Form.Edit1->clear();
  Form.PiecesDrawn = 0;
  Form.MistakesLeft = Form.MaxMistakes;
  Form.ClearPicture();
  Form.DescribePicture();
  SetLabel(Form.Label2, ComputerGuessLabel);
  SetLabel(Form.Label4, YourWordLabel);
  SetLabel(Form.Label3, ComputerGuessesLabel);
  SetLabel(Form.Guesseslbl, "", Form.Label3->text());
  SetLabel(Form.DeadLbl, "", "Outcome");
  Form.Band->Reset(false);  // the keys show the computer's letters, take no clicks
  Form.ShowWord(Strategy.Pattern());
  ShowMistakesLeft();
  Now = TState::Playing;
  Guess();
}

void TComputerGuesses::Guess() {
  Letter = Strategy.NextGuess();
  if (Letter == 0) {
    Finish(Strategy.WordComplete() ? TState::Won : TState::NoWord);
    return;
  }
  Form.Edit1->setText(QString(QLatin1Char(Letter)));
  Form.AddGuess(Letter);
  Dialog.Pattern = Strategy.Pattern();
  Dialog.Letter = Letter;
  CloseAsked = false;
  Dialog.setWindowModality(Qt::ApplicationModal);
  Dialog.show();
}

bool TComputerGuesses::eventFilter(QObject* Watched, QEvent* Event) {
  // A close asked of the dialog, not an answer: the game ends there.
  if (Watched == &Dialog && Event->type() == QEvent::Close && Now == TState::Playing)
    CloseAsked = true;
  return QObject::eventFilter(Watched, Event);
}

void TComputerGuesses::Marked(int Result) {
  if (Now != TState::Playing) return;
  if (CloseAsked) {
    Finish(TState::Ended);
    return;
  }
  // Rejected: OK with nothing marked, the letter is not in the word.
  const std::string Answer = Result == QDialog::Accepted ? Dialog.Pattern : Strategy.Pattern();
  if (!Strategy.Answer(Letter, Answer)) {
    Finish(TState::NoWord);  // cannot come from the dialog; never loop on it
    return;
  }
  const bool Missed = Strategy.Missed().find(Letter) != std::string::npos;
  Form.Band->Mark(Letter, !Missed);
  Form.ShowWord(Strategy.Pattern());
  if (Missed) {
    Form.DrawNextPiece(Red);
    --Form.MistakesLeft;
    ShowMistakesLeft();
  }
  if (Strategy.WordComplete())
    Finish(TState::Won);
  else if (Form.FigureComplete())
    Finish(TState::Lost);
  else if (Strategy.NoWordFits())
    Finish(TState::NoWord);
  else
    Guess();
}

void TComputerGuesses::ShowMistakesLeft() {
  SetLabel(Form.MovesLeftLbl, QString::fromLatin1(ComputerMistakesFormat).arg(Form.MistakesLeft));
}

void TComputerGuesses::Finish(TState End) {
  Now = End;
  const std::string& Pattern = Strategy.Pattern();
  QString Shown, Message, Spoken;
  switch (End) {
    case TState::Won:
      Shown = ComputerWonText;
      Message = Q(ComputerWonMessage(Pattern));
      break;
    case TState::Lost:
      Shown = ComputerDeadText;
      Message = Q(ComputerLostMessage(Pattern));
      break;
    case TState::NoWord:
      Shown = NoWordFitsText;
      Message = Q(NoWordFitsMessage(Pattern, Strategy.Missed()));
      break;
    default:
      Shown = GameEndedText;
      break;
  }
  SetLabel(Form.DeadLbl, Shown, "Outcome");
  Spoken = QString(Message.isEmpty() ? Shown : Message).replace('\n', ' ').simplified();
  if (!Spoken.endsWith('.') && !Spoken.endsWith('!')) Spoken += '.';
  Spoken += " Press New Game to play again.";
  Form.activateWindow();
  // Spoken before the message box takes the focus.
  Announce(Form.NewGameBtn, Spoken);
  Form.NewGameBtn->setFocus();
  if (!Message.isEmpty()) ShowMessage(&Form, Message);
}
