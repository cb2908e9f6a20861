// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <new>

#include "accessibility.h"
#include "beep.h"
#include "colours.h"
#include "fileio.h"
#include "image.h"
#include "labels.h"
#include "letterband.h"
#include "messagebox.h"
#include "outcometexts.h"
#include "qtdicui.h"
#include "speech.h"
#include "udict.h"

TForm1* Form1 = nullptr;

namespace {

bool MovesFocus(const QKeyEvent* Key) {
  return (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) &&
         !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(ExecutableFolder() + "/" + WordsFileName, parent) {}

TForm1::TForm1(const std::optional<std::string>& WordsFile, QWidget* parent) : QWidget(parent) {
  BuildControls();
  ExposeAsGrouping(Panel2);
  ExposeAsGrouping(PlayerPanel);
  ExposeAsLink(StaticText1, [this] { StaticText1Click(); });
  ExposeAsImage(GallowsImage);
  ExposeAsGrouping(Band);
  // The letter box's first caret move would otherwise reach screen readers
  // with the first New Game, ahead of the focus, which Orca then takes as
  // already announced: make it now.
  Edit1->setCursorPosition(0);
  connect(Levelbar, &QSlider::valueChanged, this, [this] { LevelbarChange(); });
  connect(NewGameBtn, &QPushButton::clicked, this, [this] { NewGameBtnClick(); });
  FormCreate(WordsFile);
  FitToDesktop();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const std::optional<std::string>& WordsFile) {
  PiecesDrawn = 0;
  Pieces = MakePieces();
  if (WordsFile) LoadWords(*WordsFile);
  Candidates.clear();
  SeedFromClock();
  LevelbarChange();
  DescribePicture();
}

void TForm1::LoadWords(const std::string& Path) {
  // Until the dictionary form exists MainDic has no one to tell that the
  // file is missing; lend it message boxes over this window for the load.
  std::unique_ptr<TQtDicUI> StartUpUI;
  struct TRestoreUI {
    TDicUI* Previous;
    ~TRestoreUI() { MainDic.UI = Previous; }
  } Restore{MainDic.UI};
  if (!MainDic.UI) {
    StartUpUI = std::make_unique<TQtDicUI>(this, nullptr);
    MainDic.UI = StartUpUI.get();
  }
  try {
    MainDic.LoadDic(Path);
  } catch (const EFileError& Error) {
    ShowError(this, QString::fromStdString(Error.what()));
  } catch (const std::bad_alloc&) {
    ShowError(this, "Not enough memory to load " + QFile::decodeName(Path.c_str()));
  }
}

void TForm1::LevelbarChange() {
  const int Level = Levelbar->value();
  SetLevel(Level);
  SetLabel(MaxLenLbl, QString::fromStdString(MaxWordSizeText(MaxWordSize)));
  SetLabel(MaxMovesLbl, QString::fromStdString(MaxMistakesText(MaxMistakes)));
  Announce(Levelbar,
           QString::fromStdString(SpeakLevel(Level, MaxWordSize, MaxMistakes, IsTricky())));
}

void TForm1::NewGameBtnClick() {
  Panel2->hide();
  ShowNewGame(NewGame(MainDic));
}

void TForm1::NewGameWithWord(const std::string& Word) {
  Panel2->hide();
  NewGameWith(Word);
  ShowNewGame(static_cast<int>(Word.size()));
}

void TForm1::ShowNewGame(int Length) {
  PlayerPanel->show();
  GallowsImage->show();
  ShowWord(Revealed);
  SetLabel(Guesseslbl, "", Label3->text());
  ClearPicture();
  DescribePicture();
  SetLabel(DeadLbl, "", "Outcome");
  Band->Reset(true);
  Edit1->clear();
  // Said before the focus moves to the letter box, so it is heard with it.
  Announce(Edit1, QString::fromStdString(
                      SecretWord.empty()
                          ? SpeakNoWord(Length)
                          : SpeakNewGame(static_cast<int>(SecretWord.size()), MaxMistakes)));
  Edit1->setFocus();
  ShowMistakesLeft();

  if (!InPlay()) {
    // No word to guess: say so rather than let the first letter win.
    Edit1->setReadOnly(true);
    ShowMessage(this, QString("There is no word of %1 letters in the dictionary").arg(Length));
    return;
  }
  Edit1->setReadOnly(false);
}

bool TForm1::ProcessGuess(char Letter) {
  const TGuessOutcome Outcome = Guess(Letter);
  ShowGuess(Letter, Outcome);
  return Outcome.Result == TGuessResult::Repeat || Outcome.GameGoesOn();
}

void TForm1::ShowGuess(char Letter, const TGuessOutcome& Outcome) {
  if (!Outcome.Applied()) {
    WarningBeep();  // a letter guessed before, or no game in play
    AnnounceGuess(Letter, Outcome.Result);
    return;
  }
  AddGuess(Letter);
  Band->Mark(Letter, !Outcome.Missed);
  ShowWord(Revealed);
  if (Outcome.Missed) {
    DrawPieces(Outcome.FirstPiece, Outcome.PiecesAdded, Red);
    ShowMistakesLeft();
  }

  if (Outcome.Result == TGuessResult::WordComplete) {
    SetLabel(DeadLbl, ReprieveText, "Outcome");
    EndGame();
  } else if (Outcome.Result == TGuessResult::FigureComplete) {
    SetLabel(DeadLbl, DeadText, "Outcome");
    EndGame();
  }
  // Spoken before the loss's message box takes the focus from the letter box.
  AnnounceGuess(Letter, Outcome.Result);
  if (Outcome.Result == TGuessResult::FigureComplete)
    ShowMessage(this, QString::fromStdString(GoodbyeText(SecretWord)));
}

void TForm1::ShowWord(const std::string& Pattern) {
  // Each letter followed by a blank: "_ O O _ _ _ ".
  QString Shown;
  for (char c : Pattern) Shown += QString(QLatin1Char(c)) + ' ';
  SetLabel(WordLbl, Shown, Label4->text());
}

void TForm1::AddGuess(char Letter) {
  SetLabel(Guesseslbl, Guesseslbl->text() + QLatin1Char(Letter) + ", ", Label3->text());
}

void TForm1::ShowMistakesLeft() {
  SetLabel(MovesLeftLbl, QString("You have %1 mistakes left!").arg(MistakesLeft));
}

void TForm1::EndGame() {
  // Until "New Game" every key typed only beeps.
  Edit1->setReadOnly(true);
}

void TForm1::DrawNextPiece(QColor Color) {
  const int First = PiecesDrawn + 1;
  DrawPieces(First, AddMissPieces(), Color);
}

void TForm1::DrawPieces(int FirstPiece, int Count, QColor Color) {
  for (int Number = FirstPiece; Number < FirstPiece + Count; ++Number) {
    if (Number < 1 || Number > static_cast<int>(Pieces.size())) continue;
    DrawPiece(GallowsImage->Canvas(), Pieces[static_cast<std::size_t>(Number - 1)], Color, Lime);
  }
  GallowsImage->update();
  DescribePicture();
}

void TForm1::ClearPicture() {
  // With the pen as it stands: after a game with a miss, a red frame stays.
  GallowsImage->Canvas().Rectangle({0, 0}, {TCanvas::Width, TCanvas::Height});
  GallowsImage->update();
}

void TForm1::DescribePicture() {
  const int Drawn = std::min(PiecesDrawn, static_cast<int>(Pieces.size()));
  QString Description;
  if (Drawn == 0) {
    Description = "No piece of the gallows drawn";
  } else {
    QStringList Names;
    for (int n = 1; n <= Drawn; ++n) Names << PieceName(n);
    Description =
        QString("%1 of %2 pieces drawn: %3").arg(Drawn).arg(Pieces.size()).arg(Names.join(", "));
  }
  // Setting it tells screen readers: once per change.
  if (Description != GallowsImage->accessibleDescription())
    GallowsImage->setAccessibleDescription(Description);
}

void TForm1::Edit1KeyPress(char32_t& Key) {
  if (Key >= U'a' && Key <= U'z') Key = Key - U'a' + U'A';
  if (Edit1->isReadOnly()) {
    WarningBeep();  // the game is over
    AnnounceGuess(0, TGuessResult::GameOver);
  } else if (Key >= U'A' && Key <= U'Z') {
    ProcessGuess(static_cast<char>(Key));
  } else {
    WarningBeep();
    Announce(Edit1,
             QString::fromStdString(SpeakNotALetter(QString::fromUcs4(&Key, 1).toStdString())));
  }
  Key = 0;
}

void TForm1::AnnounceGuess(char Letter, TGuessResult Result) {
  Announce(Edit1,
           QString::fromStdString(SpeakGuess(Letter, Result, Revealed, MistakesLeft, SecretWord)));
}

// Qt tells why on standard error, which a game started from the menu never
// shows: the box names the address, selectable, for the player to copy.
void TForm1::StaticText1Click() {
  const QString Url = QString::fromLatin1(AboutUrl);
  if (QDesktopServices::openUrl(QUrl(Url))) return;
  QMessageBox Box(
      QMessageBox::Information, BoxTitle(),
      QString("No web browser could open the page about the game.\nIts address is %1").arg(Url),
      QMessageBox::Ok, this);
  Box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Box.setDefaultButton(QMessageBox::Ok);
  Box.exec();
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Edit1) {
    // Every character typed goes to Edit1KeyPress and none reaches the box;
    // paste by key, by the middle button or by an input method is refused.
    switch (Event->type()) {
      case QEvent::KeyPress: {
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (MovesFocus(Key)) return false;
        for (char32_t Typed : Key->text().toUcs4()) Edit1KeyPress(Typed);
        return true;
      }
      case QEvent::KeyRelease:
        return !MovesFocus(static_cast<QKeyEvent*>(Event));
      case QEvent::InputMethod: {
        auto* Input = static_cast<QInputMethodEvent*>(Event);
        for (char32_t Typed : Input->commitString().toUcs4()) Edit1KeyPress(Typed);
        Event->accept();
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(Event)->button() == Qt::MiddleButton;
      default:
        break;
    }
  } else if (Watched == PlayerPanel) {
    if (Event->type() == QEvent::ShowToParent) Layout.Release(PlayerPanel);
  } else if (Watched == StaticText1) {
    if (Event->type() == QEvent::MouseButtonRelease) {
      auto* Mouse = static_cast<QMouseEvent*>(Event);
      if (Mouse->button() == Qt::LeftButton &&
          StaticText1->rect().contains(Mouse->position().toPoint())) {
        StaticText1Click();
        return true;
      }
    } else if (Event->type() == QEvent::KeyPress) {
      const int Key = static_cast<QKeyEvent*>(Event)->key();
      if (Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        StaticText1Click();
        return true;
      }
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

bool TForm1::event(QEvent* Event) {
  // On another screen the room for the window is another; and the window
  // manager's frame, which takes some of it, is known only once the window is
  // shown and moved into it.
  if (Event->type() == QEvent::ScreenChangeInternal || Event->type() == QEvent::Show ||
      Event->type() == QEvent::Move)
    BoundMinimumSize();
  return QWidget::event(Event);
}

void TForm1::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  FitLayout();
}
