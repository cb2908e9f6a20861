#include "form1.h"

#include <QAccessible>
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
#include <chrono>
#include <memory>
#include <new>

#include "beep.h"
#include "colours.h"
#include "fileio.h"
#include "image.h"
#include "qtdicui.h"
#include "udict.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int TrickyLevel = 10;

std::string ToUpper(std::string Word) {
  for (char& c : Word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Word;
}

// Sets a label's text; a label whose text says nothing on its own is named
// for screen readers by what it shows, followed by the text.
void SetLabel(QLabel* Label, const QString& Text, const QString& Purpose = {}) {
  Label->setText(Text);
  Label->setAccessibleName(Purpose.isEmpty() ? Text
                           : Text.isEmpty()  ? Purpose
                                             : Purpose + ": " + Text);
  Label->adjustSize();
}

bool MovesFocus(const QKeyEvent* Key) {
  return (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) &&
         !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  BuildControls();
  connect(Levelbar, &QSlider::valueChanged, this, [this] { LevelbarChange(); });
  connect(NewGameBtn, &QPushButton::clicked, this, [this] { NewGameBtnClick(); });
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  PiecesDrawn = 0;
  Pieces = MakePieces();
  LoadWords();
  Candidates.clear();
  Random.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  LevelbarChange();
  DescribePicture();
}

void TForm1::LoadWords() {
  const std::string Path = ExecutableFolder() + "/HangmanWords.txt";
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
    QMessageBox::critical(this, "Hangman", QString::fromStdString(Error.what()));
  } catch (const std::bad_alloc&) {
    QMessageBox::critical(this, "Hangman",
                          "Not enough memory to load " + QFile::decodeName(Path.c_str()));
  }
}

void TForm1::LevelbarChange() {
  const int Level = Levelbar->value();
  SetLabel(MaxLenLbl, QString("Max word size %1").arg(Level));
  MaxMistakes = Level <= 4 ? 12 : Level >= 9 ? 8 : 10;
  SetLabel(MaxMovesLbl, QString("Max mistakes %1").arg(MaxMistakes));
  MaxWordSize = Level;
}

void TForm1::NewGameBtnClick() {
  Panel2->hide();
  // Uniform over a little over half the level up to the level; never below 3.
  const int Length = RandomBelow(MaxWordSize / 2) + (MaxWordSize + 1) / 2 + 1;
  const auto Len = static_cast<std::uint8_t>(Length);
  MainDic.SetRange('a', Len, 'z', Len);
  const int Count = MainDic.SelectRange();

  Candidates.clear();
  MainDic.SetRange('a', Len, 'z', Len);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (MainDic.NextWord(Word, Flag40, Flag20, Flag10))
    if (!Flag40 && !Flag20 && !Flag10) Candidates.push_back(ToUpper(Word));

  MainDic.GetSelected(RandomBelow(Count), Word);
  SecretWord = ToUpper(Word);

  PlayerPanel->show();
  GallowsImage->show();
  SetLabel(WordLbl, QString("_ ").repeated(static_cast<int>(SecretWord.size())), Label4->text());
  Guessed.reset();
  SetLabel(Guesseslbl, "", Label3->text());
  ClearPicture();
  PiecesDrawn = 0;
  DescribePicture();
  SetLabel(DeadLbl, "", "Outcome");
  Edit1->clear();
  Edit1->setFocus();
  MistakesLeft = MaxMistakes;
  SetLabel(MovesLeftLbl, QString("You have %1 mistakes left!").arg(MistakesLeft));

  if (SecretWord.empty()) {
    // No word to guess: say so rather than let the first letter win.
    Edit1->setReadOnly(true);
    ShowMessage(QString("There is no word of %1 letters in the dictionary").arg(Length));
    return;
  }
  Edit1->setReadOnly(false);
}

bool TForm1::ProcessGuess(char Letter) {
  const auto Code = static_cast<unsigned char>(Letter);
  if (Guessed[Code]) {
    WarningBeep();
    return true;
  }
  Guessed.set(Code);
  SetLabel(Guesseslbl, Guesseslbl->text() + QChar(Letter) + ", ", Label3->text());

  // The level is read at every guess, so moving to Tricky in mid-game takes
  // effect at once. Every candidate holding any letter guessed so far goes,
  // not only those holding this one: a word holding an earlier miss could
  // never be completed.
  if (Levelbar->value() == TrickyLevel) {
    std::erase_if(Candidates, [this](const std::string& Candidate) {
      return std::any_of(Candidate.begin(), Candidate.end(),
                         [this](char c) { return Guessed[static_cast<unsigned char>(c)]; });
    });
    if (!Candidates.empty()) SecretWord = Candidates.front();
  }

  // The i-th letter (from 1) shows at position 2i - 1 of "_ _ _ ".
  QString Shown = WordLbl->text();
  bool Hit = false;
  for (std::size_t i = 0; i < SecretWord.size(); ++i) {
    const auto Place = static_cast<qsizetype>(2 * i);
    if (SecretWord[i] == Letter && Place < Shown.size()) {
      Shown[Place] = QChar(Letter);
      Hit = true;
    }
  }
  SetLabel(WordLbl, Shown, Label4->text());

  if (!Hit) {
    DrawNextPiece(Red);
    --MistakesLeft;
    SetLabel(MovesLeftLbl, QString("You have %1 mistakes left!").arg(MistakesLeft));
  }

  if (!Shown.contains('_')) {
    SetLabel(DeadLbl, "Your lucky guesses have earned\nyou a reprieve (this time)", "Outcome");
    EndGame();
    return false;
  }
  if (PiecesDrawn >= static_cast<int>(Pieces.size())) {
    SetLabel(DeadLbl, "You're dead!", "Outcome");
    EndGame();
    ShowMessage(
        QString("Oh, oh  Goodbye!\n(The word was %1)").arg(QString::fromStdString(SecretWord)));
    return false;
  }
  return true;
}

void TForm1::EndGame() {
  // Until "New Game" every key typed only beeps.
  Edit1->setReadOnly(true);
}

void TForm1::DrawNextPiece(QColor Color) {
  const int Count = PiecesPerMiss(MaxMistakes, PiecesDrawn);
  for (int n = 0; n < Count; ++n) {
    ++PiecesDrawn;
    if (PiecesDrawn > static_cast<int>(Pieces.size())) continue;
    DrawPiece(GallowsImage->Canvas(), Pieces[static_cast<std::size_t>(PiecesDrawn - 1)], Color,
              Lime);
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
  if (Description == GallowsImage->accessibleDescription()) return;
  GallowsImage->setAccessibleDescription(Description);
  QAccessibleEvent Event(GallowsImage, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&Event);
}

void TForm1::Edit1KeyPress(char32_t& Key) {
  if (Key >= U'a' && Key <= U'z') Key = Key - U'a' + U'A';
  if (Edit1->isReadOnly())
    WarningBeep();  // the game is over
  else if (Key >= U'A' && Key <= U'Z')
    ProcessGuess(static_cast<char>(Key));
  else
    WarningBeep();
  Key = 0;
}

void TForm1::StaticText1Click() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(AboutUrl))); }

int TForm1::RandomBelow(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Random);
}

void TForm1::ShowMessage(const QString& Text) {
  QMessageBox Box(QMessageBox::NoIcon, "Hangman", Text, QMessageBox::Ok, this);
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

void TForm1::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  PlaceStaticText1();
}

void TForm1::PlaceStaticText1() {
  // Along the bottom edge, the whole width, whatever the window's size.
  constexpr int Height = 20;
  StaticText1->setGeometry(0, height() - Height, width(), Height);
}
