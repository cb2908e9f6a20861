// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: where each sits, its colours, fonts and texts,
// its name for tests and for screen readers, the tab order, and what makes
// them at home on a desktop (the keyboard, focus rings, the smallest size).
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "appicon.h"
#include "colours.h"
#include "controls.h"
#include "focusring.h"
#include "form1.h"
#include "image.h"
#include "labels.h"
#include "letterband.h"
#include "letterkey.h"
#include "minimumsize.h"
#include "typeface.h"
#include "windowzoom.h"

namespace {

// Marked for translation here, translated where the memo is filled.
const char* const Instructions = QT_TRANSLATE_NOOP("TForm1",
                                                   "You are sentenced to die in the \n"
                                                   "gallows unless you can guess the \n"
                                                   "secret word in  the maximum \n"
                                                   "number of guesses or less!\n"
                                                   "\n"
                                                   "Drag the \"Level\" trackbar pointer to \n"
                                                   "change difficulty level. \n"
                                                   "\n"
                                                   "Click the \"New Game\" button to \n"
                                                   "begin play. \n"
                                                   "\n"
                                                   "At the highest level, you are very \n"
                                                   "likely to die!");

// Where the window opens and its size, at zoom 1.
constexpr QRect WindowPlace(267, 177, 642, 515);
// The credit line's height at zoom 1.
constexpr int CreditHeight = 20;

void SetLineHeight(QTextDocument* Document, const QTextBlockFormat& Format) {
  QTextCursor All(Document);
  All.select(QTextCursor::Document);
  All.mergeBlockFormat(Format);
}

// The instructions must fit the memo's box in whatever font stands in for MS
// Sans Serif, at every zoom: when the wrapped lines would run past the bottom
// (a wider font wraps more of them), they are closed up, to no less than a
// pixel of leading.
void FitLines(QTextEdit* Memo) {
  QTextDocument* Document = Memo->document();
  static const QTextBlockFormat Single = [] {
    QTextBlockFormat Format;
    Format.setLineHeight(0, QTextBlockFormat::SingleHeight);
    return Format;
  }();
  if (Document->begin().blockFormat().lineHeightType() != QTextBlockFormat::SingleHeight)
    SetLineHeight(Document, Single);
  // Each new width lays the text out again, even an unchanged one.
  if (Document->textWidth() != Memo->width()) Document->setTextWidth(Memo->width());
  if (Document->size().height() <= Memo->height()) return;
  int Lines = 0;
  for (QTextBlock Block = Document->begin(); Block.isValid(); Block = Block.next())
    Lines += Block.layout()->lineCount();
  const int Height = std::max(Memo->font().pixelSize() + 1, Memo->height() / std::max(Lines, 1));
  QTextBlockFormat Format;
  Format.setLineHeight(Height, QTextBlockFormat::FixedHeight);
  SetLineHeight(Document, Format);
}

}  // namespace

void TForm1::BuildControls() {
  setWindowTitle(tr("Hangman - with the Tricky level"));
  setGeometry(WindowPlace);
  setFont(MsSansSerif(16));
  SetBackground(this, QPalette::Window, Lime);

  DeadLbl = MakeLabel(this, "DeadLbl", {358, 416, 5, 24}, "", 21);
  DeadLbl->setAccessibleName(tr("Outcome"));

  GallowsImage = Make<TImage>(this, "GallowsImage", {360, 8, 257, 393});
  GallowsImage->setAccessibleName(tr("Gallows"));

  BuildLevelControls();
  BuildInstructions();
  BuildPlayerPanel();
  BuildCreditLine();
  BuildBand();

  // Edit1 stands for its panel: the first control of PlayerPanel; the band's
  // keys follow it, the one stop among them the key the arrows left.
  QWidget* Previous = Edit1;
  for (char Letter = 'A'; Letter <= 'Z'; ++Letter) {
    setTabOrder(Previous, Band->Key(Letter));
    Previous = Band->Key(Letter);
  }
  setTabOrder(Previous, NewGameBtn);
  setTabOrder(NewGameBtn, Memo1);
  setTabOrder(Memo1, Levelbar);
  setTabOrder(Levelbar, StaticText1);

  BuildBandControls();
  RecordLayout();
  // The player's panel, hidden until the first New Game, takes its places
  // and fonts at the window's zoom when it shows.
  Layout.Hold(PlayerPanel);
  PlayerPanel->installEventFilter(this);
}

// Every control's place and font as built: the layout at zoom 1.
void TForm1::RecordLayout() {
  Layout.SetWindow(this);
  for (QLabel* Label : {DeadLbl, Label1, MaxLenLbl, MaxMovesLbl, Label5, MovesLeftLbl, Label2,
                        Label4, WordLbl, Label3})
    Layout.Add(Label, true);
  for (QWidget* Control : std::initializer_list<QWidget*>{
           GallowsImage, Levelbar, NewGameBtn, Panel2, Memo1, PlayerPanel, Edit1, Guesseslbl})
    Layout.Add(Control);
  Layout.AddFont(StaticText1);  // PlaceStaticText1 places it
}

// The level, its two labels and "New Game", between the panels and the picture.
void TForm1::BuildLevelControls() {
  Label1 = MakeLabel(this, "Label1", {248, 48, 33, 16}, tr("Level"), 13);
  MaxLenLbl = MakeLabel(this, "MaxLenLbl", {240, 120, 84, 16}, "", 13);
  MaxMovesLbl = MakeLabel(this, "MaxMovesLbl", {240, 152, 69, 16}, "", 13);

  Levelbar = Make<QSlider>(this, "Levelbar", {240, 64, 105, 45});
  Levelbar->setOrientation(Qt::Horizontal);
  Levelbar->setRange(MinLevel, MaxLevel);
  Levelbar->setValue(StartLevel);
  Levelbar->setPageStep(2);
  Levelbar->setTickPosition(QSlider::TicksBelow);
  Levelbar->setTickInterval(1);
  Levelbar->setAccessibleName(Label1->text());
  Levelbar->setAccessibleDescription(tr("The longest word, 3 to 10 letters; level 10 is Tricky"));
  Label1->setBuddy(Levelbar);

  NewGameBtn = Make<QPushButton>(this, "NewGameBtn", {240, 216, 105, 25});
  NewGameBtn->setText(tr("New Game"));
  NewGameBtn->setFont(MsSansSerif(13));
  NewGameBtn->setAccessibleName(NewGameBtn->text());
}

// Panel2: the instructions, shown until the first "New Game".
void TForm1::BuildInstructions() {
  Panel2 = Make<QFrame>(this, "Panel2", {8, 0, 225, 241});
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(Panel2, QPalette::Window, Yellow);
  Panel2->setAccessibleName(tr("Instructions"));

  Memo1 = Make<QTextEdit>(Panel2, "Memo1", {8, 8, 209, 225});
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setFont(MsSansSerif(13));
  SetBackground(Memo1, QPalette::Base, Yellow);
  Memo1->setReadOnly(true);
  Memo1->setAcceptRichText(false);
  Memo1->setTabChangesFocus(true);
  Memo1->setFocusPolicy(Qt::StrongFocus);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->document()->setDocumentMargin(0);
  // The width first, so that the text is laid out once, in its own box.
  Memo1->document()->setTextWidth(Memo1->width());
  Memo1->setPlainText(tr(Instructions));
  FitLines(Memo1);
  Memo1->setAccessibleName(Panel2->accessibleName());
}

// PlayerPanel: the letter box and what the game shows, hidden until the first
// "New Game", when its labels are first fitted to their texts (see Hold).
void TForm1::BuildPlayerPanel() {
  PlayerPanel = Make<QFrame>(this, "PlayerPanel", {8, 8, 225, 233});
  PlayerPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(PlayerPanel, QPalette::Window, Aqua);
  PlayerPanel->setAccessibleName(tr("Convict"));
  PlayerPanel->hide();

  Label5 = PlaceLabel(PlayerPanel, "Label5", {8, 8, 65, 20}, tr("Convict:"), 16, true);
  MovesLeftLbl = PlaceLabel(PlayerPanel, "MovesLeftLbl", {8, 40, 181, 16}, "", 13);
  MovesLeftLbl->setAccessibleName(tr("Mistakes left"));
  Label2 = PlaceLabel(PlayerPanel, "Label2", {8, 69, 74, 16}, tr("Enter a letter"), 13);

  Edit1 = Make<QLineEdit>(PlayerPanel, "Edit1", {112, 65, 25, 28});
  Edit1->setReadOnly(true);  // writable only while a game is on
  Edit1->setContextMenuPolicy(Qt::NoContextMenu);
  Edit1->setAcceptDrops(false);
  Edit1->setAccessibleName(Label2->text());
  Edit1->installEventFilter(this);
  Label2->setBuddy(Edit1);

  Label4 = PlaceLabel(PlayerPanel, "Label4", {8, 96, 134, 16}, tr("Correct guesses so far"), 13);
  WordLbl = PlaceLabel(PlayerPanel, "WordLbl", {5, 120, 100, 20}, "");
  SetBackground(WordLbl, QPalette::Window, Aqua);
  WordLbl->setAccessibleName(Label4->text());
  Label3 = PlaceLabel(PlayerPanel, "Label3", {8, 157, 106, 16}, tr("All guesses so far"), 13);

  Guesseslbl = Make<QLabel>(PlayerPanel, "Guesseslbl", {9, 176, 208, 41});
  Guesseslbl->setFixedSize(208, 41);
  Guesseslbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Guesseslbl->setWordWrap(true);
  SetBackground(Guesseslbl, QPalette::Window, Qt::white);
  Guesseslbl->setAccessibleName(Label3->text());
}

// StaticText1: the credit line along the bottom, which opens the about page.
void TForm1::BuildCreditLine() {
  StaticText1 =
      Make<QLabel>(this, "StaticText1",
                   {0, WindowPlace.height() - CreditHeight, WindowPlace.width(), CreditHeight});
  StaticText1->setText(tr("About the game of Hangman"));
  QFont LinkFont = MsSansSerif(13, true);
  LinkFont.setUnderline(true);
  StaticText1->setFont(LinkFont);
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StaticText1->setCursor(Qt::PointingHandCursor);
  StaticText1->setFocusPolicy(Qt::TabFocus);
  QPalette LinkPalette = StaticText1->palette();
  LinkPalette.setColor(QPalette::WindowText, Blue);
  StaticText1->setPalette(LinkPalette);
  StaticText1->setAccessibleName(StaticText1->text());
  StaticText1->setAccessibleDescription(tr("Opens %1 in the web browser").arg(AboutUrl));
  StaticText1->installEventFilter(this);
}

// The band of letter keys, hidden until the window is large enough for it;
// it lays itself out, so the zoomed layout does not hold it.
void TForm1::BuildBand() {
  Band = new TLetterBand(Edit1, this);
  Band->hide();
}

QSize TForm1::BandedSize() const { return ZoomOneSize + QSize(0, TLetterBand::ZoomOneHeight); }

bool TForm1::HoldsBand(QSize Size) const {
  const QSize Least = BandedSize();
  return Size.width() >= Least.width() && Size.height() >= Least.height();
}

qreal TForm1::OpeningZoom() const {
  const QScreen* Screen = screen();
  if (!Screen) return 1;
  // Before FitToDesktop the layout's size is the one it is built for.
  const QSize One = ZoomOneSize.isValid() ? ZoomOneSize : WindowPlace.size();
  const QSize Room = Screen->availableGeometry().size();
  const QSize Banded = One + QSize(0, TLetterBand::ZoomOneHeight);
  const bool Band = Room.width() >= Banded.width() && Room.height() >= Banded.height();
  return FittingZoom(Room, Band ? Banded : One);
}

// What makes the window at home on a desktop, once its controls are built:
// its icon, Return and Enter on the focused button, a trackbar that takes the
// focus by Tab but not from the letter box at a click, focus rings that show
// on the lime, Ctrl+N and F2 for a new game, and a size that holds every
// control whole.
void TForm1::FitToDesktop() {
  // The program gives the application its icon before any window exists;
  // a window made without it (as in a test) gets its own.
  if (QApplication::windowIcon().isNull()) setWindowIcon(HangmanIcon());

  // Outside a dialog a button answers only Space unless it is auto-default;
  // in a plain window that changes nothing else.
  NewGameBtn->setAutoDefault(true);
  // A click or drag on the trackbar leaves the focus where it was, in the
  // letter box during a game, so the next letter typed is not lost.
  Levelbar->setFocusPolicy(Qt::TabFocus);
  new TFocusRing(this, {NewGameBtn, Levelbar});  // owned by the window

  // The desktop's usual keys for a new game, wherever the focus is.
  for (const QKeySequence& Keys : {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}) {
    auto* Shortcut = new QShortcut(Keys, this);  // owned by the window
    connect(Shortcut, &QShortcut::activated, NewGameBtn, &QPushButton::click);
  }

  // Opens just large enough when the fonts at hand need more room than the
  // layout's own size; the zoom is measured from there.
  const QRect Extent = ControlsExtent(*this);
  ZoomOneSize = MinimumWindowSize(*this, Extent).expandedTo(WindowPlace.size());
  // The controls stand as built: the layout at zoom 1 from the left edge.
  Fitted = TFitted{1, 0, Extent, false};
  resize(size().expandedTo(ZoomOneSize));
  BoundMinimumSize();
}

void TForm1::BoundMinimumSize() {
  // Never larger than the screen: where the layout at zoom 1 does not fit,
  // the zoom goes below 1 instead.
  QSize Room = ZoomOneSize;
  if (const QScreen* Screen = screen()) {
    const QSize Frame = frameGeometry().size() - geometry().size();
    Room = Screen->availableGeometry().size() - Frame;
  }
  const QSize Least = ZoomOneSize.boundedTo(Room);
  if (Least != minimumSize()) setMinimumSize(Least);
}

void TForm1::FitLayout() {
  if (width() <= 0 || height() <= 0) return;
  // From the size that holds the band on, the zoom counts it.
  const bool Banded = HoldsBand(size());
  const TZoom Wanted{FittingZoom(size(), Banded ? BandedSize() : ZoomOneSize)};
  // A new size that asks for the zoom and the place the controls have, and
  // holds them (as when the window first grows to hold its longest texts),
  // changes only the credit line along the bottom.
  if (Fitted && Fitted->Banded == Banded && Fitted->Zoom == Wanted.Factor &&
      Fitted->Left == CentredLeft(width(), ZoomOneSize.width(), Wanted) && Fits(Fitted->Extent)) {
    SetWindowZoom(CurrentZoom.Factor);  // the start-up's guess at it no longer holds
    PlaceStaticText1();
    return;
  }
  Fitted.reset();
  if (Band->isHidden() == Banded) Band->setVisible(Banded);
  TZoom Zoom = Wanted;
  // Text does not grow exactly in step with its font: where it comes out
  // wider or taller than the zoom foresaw, the zoom goes down until every
  // control and its longest text is inside.
  for (int Try = 0; Try < 8; ++Try) {
    const int Left = LayOut(Zoom);
    const QRect Extent = ControlsExtent(*this);
    if (Fits(Extent)) {
      if (Try == 0) Fitted = TFitted{Zoom.Factor, Left, Extent, Banded};
      break;
    }
    const int Room = height() - StaticText1->height();
    const qreal Shrink =
        std::min(qreal(width()) / (Extent.right() + 1), qreal(Room) / (Extent.bottom() + 1));
    Zoom.Factor *= std::clamp(Shrink, qreal(0.5), qreal(0.995));
  }
}

bool TForm1::Fits(const QRect& Extent) const {
  return Extent.right() < width() && Extent.bottom() < height() - StaticText1->height();
}

int TForm1::LayOut(const TZoom& Zoom) {
  CurrentZoom = Zoom;
  SetWindowZoom(Zoom.Factor);  // the dialogs and boxes follow it
  const int Left = CentredLeft(width(), ZoomOneSize.width(), Zoom);
  Layout.Apply(Zoom, Left);
  GallowsImage->SetZoom(Zoom.Factor);
  if (!Band->isHidden()) {
    // Below the layout, above the credit line, as wide as the layout.
    const QRect Box(0, ZoomOneSize.height() - CreditHeight, ZoomOneSize.width(),
                    TLetterBand::ZoomOneHeight);
    Band->setGeometry(Zoom.Place(Box).translated(Left, 0));
    Band->LayOut(Zoom, ZoomOneSize.width());
  }
  FitLines(Memo1);
  PlaceStaticText1();
  return Left;
}

void TForm1::PlaceStaticText1() {
  // Along the bottom edge, the whole width, whatever the window's size.
  const int Height = CurrentZoom.Pixels(CreditHeight);
  StaticText1->setGeometry(0, height() - Height, width(), Height);
}
