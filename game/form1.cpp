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
#include "guesswording.h"
#include "image.h"
#include "labels.h"
#include "letterband.h"
#include "messagebox.h"
#include "qtdicui.h"
#include "readahead.h"
#include "udict.h"
#include "windowzoom.h"
#include "wordhelp.h"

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
  DescribePicture(PiecesDrawn);
}

void TForm1::LoadWords(const std::string& Path) {
  // A box shown before the window is: at the zoom the window will open at,
  // for the load alone.
  struct TRestoreZoom {
    qreal Previous;
    ~TRestoreZoom() { SetWindowZoom(Previous); }
  } RestoreZoom{WindowZoom()};
  if (!isVisible()) SetWindowZoom(OpeningZoom());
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
    LoadReadAhead(MainDic, Path);  // the list the start-up read ahead, if it was
  } catch (const EFileError& Error) {
    ShowError(this, QString::fromStdString(Error.what()));
  } catch (const std::bad_alloc&) {
    ShowError(this, tr("Not enough memory to load %1").arg(QFile::decodeName(Path.c_str())));
  }
}

void TForm1::LevelbarChange() {
  const int Level = Levelbar->value();
  SetLevel(Level);
  SetLabel(MaxLenLbl, MaxWordSizeText(MaxWordSize));
  SetLabel(MaxMovesLbl, MaxMistakesText(MaxMistakes));
  Announce(Levelbar, SpeakLevel(Level, MaxWordSize, MaxMistakes, IsTricky()));
  ShowHintKey();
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
  ShowGameStart(Revealed);
  Edit1->clear();
  // Said before the focus moves to the letter box, so it is heard with it.
  Announce(Edit1, SecretWord.empty()
                      ? SpeakNoWord(Length)
                      : SpeakNewGame(static_cast<int>(SecretWord.size()), MaxMistakes));
  Edit1->setFocus();
  ShowMistakesLeft(MistakesLeft);

  if (!InPlay()) {
    // No word to guess: say so rather than let the first letter win.
    Edit1->setReadOnly(true);
    ShowMessage(this, NoWordOfLengthText(Length));
    return;
  }
  Edit1->setReadOnly(false);
}

void TForm1::ShowGameStart(std::string_view Pattern) {
  PlayerPanel->show();
  GallowsImage->show();
  ShowWord(Pattern);
  ShowGuesses({});
  ClearPicture();
  DescribePicture(0);
  SetLabel(DeadLbl, "", tr("Outcome"));
  Band->Reset(!ComputerGuesses);  // the computer's letters only shown, no clicks
  StartBandHint();
}

bool TForm1::ProcessGuess(char Letter) {
  const TGuessOutcome Outcome = Guess(Letter);
  ShowGuess(Outcome.Letter, Outcome);
  return Outcome.Result == TGuessResult::Repeat || Outcome.GameGoesOn();
}

// Letter is Outcome.Letter, named for what shows a guess besides the box.
void TForm1::ShowGuess([[maybe_unused]] char Letter, const TGuessOutcome& Outcome) {
  if (!Outcome.Applied()) {
    WarningBeep();  // a letter guessed before, a key that is no letter, or no game in play
    Announce(Edit1, SpeakGuess(Outcome));
    return;
  }
  ShowGuesses(Guesses);
  ShowPlay(Outcome);
  if (!Outcome.GameGoesOn()) {
    SetLabel(DeadLbl, OutcomeShown(Outcome), tr("Outcome"));
    EndGame();
  }
  // Spoken before the loss's message box takes the focus from the letter box.
  const QString Meaning =
      Outcome.Lost() && WordHelp ? WordHelp->Meaning(Outcome.SecretWord) : QString();
  QString Spoken =
      Meaning.isEmpty() ? SpeakGuess(Outcome) : SpeakGuess(Outcome) + " " + SpeakMeaning(Meaning);
  if (!Outcome.GameGoesOn())
    if (const QString BandEnd = ShowBandEnd(Outcome); !BandEnd.isEmpty()) Spoken += " " + BandEnd;
  Announce(Edit1, Spoken);
  if (Outcome.Lost()) ShowMessage(this, GoodbyeText(Outcome.SecretWord, Meaning));
}

void TForm1::ShowPlay(const TGuessOutcome& Outcome) {
  Band->Mark(Outcome.Letter, !Outcome.Missed);
  ShowWord(Outcome.Revealed);
  if (Outcome.Missed) {
    DrawPieces(Outcome.FirstPiece, Outcome.PiecesAdded, Red);
    ShowMistakesLeft(Outcome.MistakesLeft);
  }
}

void TForm1::ShowWord(std::string_view Pattern) {
  SetLabel(WordLbl, WordShown(Pattern), Label4->text());
}

void TForm1::ShowGuesses(std::string_view Letters) {
  SetLabel(Guesseslbl, GuessesShown(Letters), Label3->text());
}

void TForm1::ShowMistakesLeft(int Count) {
  SetLabel(MovesLeftLbl,
           ComputerGuesses ? ComputerMistakesLeftText(Count) : MistakesLeftText(Count));
}

void TForm1::EndGame() {
  // Until "New Game" every key typed only beeps.
  Edit1->setReadOnly(true);
}

void TForm1::ShowComputerGame(const TComputerGame& Game) {
  ComputerGuesses = true;
  Panel2->hide();
  // The window's own game is over; its letter box only shows the guess.
  Edit1->setReadOnly(true);
  Edit1->clear();
  SetLabel(Label2, Translated(ComputerGuessLabel));
  SetLabel(Label4, Translated(YourWordLabel));
  SetLabel(Label3, Translated(ComputerGuessesLabel));
  ShowGameStart(Game.Pattern());
  ShowMistakesLeft(Game.MistakesLeft);
}

void TForm1::ShowComputerGuess(const TComputerGame& Game) {
  Edit1->setText(QString(QLatin1Char(Game.Letter())));
  ShowGuesses(Game.Guesses());
}

void TForm1::ShowComputerAnswer(const TGuessOutcome& Outcome) { ShowPlay(Outcome); }

void TForm1::ShowComputerEnd(const TComputerGame& Game) {
  SetLabel(DeadLbl, ComputerEndShown(Game.State()), tr("Outcome"));
  activateWindow();
  // The player's word, once the computer has guessed it, and what it means.
  const QString Meaning = Game.State() == TComputerState::Won && WordHelp
                              ? WordHelp->Meaning(Game.Pattern())
                              : QString();
  // Spoken before the message box takes the focus.
  Announce(NewGameBtn, Meaning.isEmpty() ? SpeakComputerEnd(Game)
                                         : SpeakComputerEnd(Game) + " " + SpeakMeaning(Meaning));
  NewGameBtn->setFocus();
  if (const QString Message = ComputerEndMessage(Game); !Message.isEmpty())
    ShowMessage(this, WithMeaning(Message, Game.Pattern(), Meaning));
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
  DescribePicture(FirstPiece + Count - 1);
}

void TForm1::ClearPicture() {
  // With the pen as it stands: after a game with a miss, a red frame stays.
  GallowsImage->Canvas().Rectangle({0, 0}, {TCanvas::Width, TCanvas::Height});
  GallowsImage->update();
}

void TForm1::DescribePicture(int Count) {
  const int Drawn = std::clamp(Count, 0, static_cast<int>(Pieces.size()));
  const QString Description = PictureDescription(Drawn, static_cast<int>(Pieces.size()));
  // Setting it tells screen readers: once per change.
  if (Description != GallowsImage->accessibleDescription())
    GallowsImage->setAccessibleDescription(Description);
}

void TForm1::Edit1KeyPress(char32_t& Key) {
  // A box made read-only ends the game for every key, whoever plays.
  const TGuessOutcome Outcome = Edit1->isReadOnly() ? TGuessOutcome{} : Guess(Key);
  ShowGuess(Outcome.Letter, Outcome);
  Key = 0;
}

// Qt tells why on standard error, which a game started from the menu never
// shows: the box names the address, selectable, for the player to copy.
void TForm1::StaticText1Click() {
  const QString Url = QString::fromLatin1(AboutUrl);
  if (QDesktopServices::openUrl(QUrl(Url))) return;
  QMessageBox Box(
      QMessageBox::Information, BoxTitle(),
      tr("No web browser could open the page about the game.\nIts address is %1").arg(Url),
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
