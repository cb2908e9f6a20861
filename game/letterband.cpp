// SPDX-License-Identifier: GPL-3.0-or-later
#include "letterband.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "accessibility.h"
#include "letterkey.h"
#include "typeface.h"

namespace {

constexpr int KeysPerRow = 13;
constexpr int KeyWidth = 40;
constexpr int KeyHeight = 32;
constexpr int KeyGap = 6;
constexpr int SlotTop = 4;
constexpr int SlotHeight = 24;
constexpr int KeysTop = SlotTop + SlotHeight + 8;
// The letters in the outcome line's size: large for a child's eye, and a
// font the window has at every zoom already (it weighs the outcome's texts).
constexpr int KeyFontSize = 21;

}  // namespace

TLetterBand::TLetterBand(QWidget* LetterBox_, QWidget* parent)
    : QWidget(parent), LetterBox(LetterBox_) {
  setObjectName(QStringLiteral("LetterBand"));
  setAccessibleName(tr("Letter keys"));
  for (int Index = 0; Index < 26; ++Index) {
    auto* Key = new TLetterKey(static_cast<char>('A' + Index), this);
    Keys[static_cast<std::size_t>(Index)] = Key;
    connect(Key, &TLetterKey::clicked, this, [this, Key] { Pressed(Key); });
    connect(Key, &TLetterKey::MoveAsked, this, &TLetterBand::MoveFocus);
    connect(Key, &TLetterKey::LetterTyped, this, [this](char Letter) {
      if (LetterBox && LetterBox->isVisible()) LetterBox->setFocus(Qt::OtherFocusReason);
      Type(Letter);
    });
  }
  // One stop in the Tab order: the key last moved to by the arrows.
  TabStop = Keys[0];
  TabStop->setFocusPolicy(Qt::TabFocus);
  // Laid out, and its font loaded, only once the window shows it.
}

TLetterKey* TLetterBand::Key(char Letter) const {
  if (Letter < 'A' || Letter > 'Z') return nullptr;
  return Keys[static_cast<std::size_t>(Letter - 'A')];
}

void TLetterBand::Reset(bool Playable) {
  KeysPlay = Playable;
  for (TLetterKey* Key : Keys) {
    Key->SetState(TLetterKey::TState::NotTried);
    Key->setAccessibleDescription({});  // the last game's sentence, told from the key
  }
}

void TLetterBand::Mark(char Letter, bool InWord) {
  if (TLetterKey* Key = this->Key(Letter))
    Key->SetState(InWord ? TLetterKey::TState::InWord : TLetterKey::TState::NotInWord);
}

void TLetterBand::Pressed(TLetterKey* Key) {
  // A tried key, or a key while the computer guesses, plays nothing.
  if (!KeysPlay || Key->State() != TLetterKey::TState::NotTried) return;
  // After a click typing goes on in the letter box; Space on a key leaves
  // the focus among the keys.
  if ((Key->ClickedByPointer() || !Key->hasFocus()) && LetterBox && LetterBox->isVisible())
    LetterBox->setFocus(Qt::OtherFocusReason);
  if (!Type(Key->Letter())) return;
  // The letter box says what the letter did; where the focus stayed on the
  // key, the key says it too, for a screen reader speaks the focused one.
  if (Key->hasFocus()) Announce(Key, LetterBox->accessibleDescription());
}

bool TLetterBand::Type(char Letter) {
  // Before the first game the letter box is hidden and takes no keys, so a
  // key then does what typing does: nothing.
  if (!LetterBox || !LetterBox->isVisible()) return false;
  const QString Text(QLatin1Char{Letter});
  const int Code = Qt::Key_A + (Letter - 'A');
  QKeyEvent Press(QEvent::KeyPress, Code, Qt::NoModifier, Text);
  QCoreApplication::sendEvent(LetterBox, &Press);
  QKeyEvent Release(QEvent::KeyRelease, Code, Qt::NoModifier, Text);
  QCoreApplication::sendEvent(LetterBox, &Release);
  return true;
}

void TLetterBand::MoveFocus(TLetterKey* From, int Key) {
  const int Index = From->Letter() - 'A';
  int To = Index;
  switch (Key) {
    case Qt::Key_Left:
      To = Index - 1;
      break;
    case Qt::Key_Right:
      To = Index + 1;
      break;
    case Qt::Key_Up:
      To = Index - KeysPerRow;
      break;
    case Qt::Key_Down:
      To = Index + KeysPerRow;
      break;
    case Qt::Key_Home:
      To = Index / KeysPerRow * KeysPerRow;
      break;
    case Qt::Key_End:
      To = Index / KeysPerRow * KeysPerRow + KeysPerRow - 1;
      break;
    default:
      return;
  }
  if (To < 0 || To >= 26) return;
  TLetterKey* Next = Keys[static_cast<std::size_t>(To)];
  Next->setFocusPolicy(Qt::TabFocus);
  Next->setFocus(Qt::TabFocusReason);
  if (TabStop != Next) TabStop->setFocusPolicy(Qt::NoFocus);
  TabStop = Next;
  // What a key said of its letter is for that moment only.
  if (!From->accessibleDescription().isEmpty()) From->setAccessibleDescription(QString());
}

QRect TLetterBand::KeyBox(int Index, int ZoomOneWidth) {
  const int RowWidth = KeysPerRow * KeyWidth + (KeysPerRow - 1) * KeyGap;
  const int Left = std::max(0, (ZoomOneWidth - RowWidth) / 2);
  const int Row = Index / KeysPerRow, Column = Index % KeysPerRow;
  return {Left + Column * (KeyWidth + KeyGap), KeysTop + Row * (KeyHeight + KeyGap), KeyWidth,
          KeyHeight};
}

QRect TLetterBand::SlotBox(TSlot Slot, int ZoomOneWidth) {
  const int Left = KeyBox(0, ZoomOneWidth).left();
  const int Right = KeyBox(KeysPerRow - 1, ZoomOneWidth).right() + 1;
  switch (Slot) {
    case TSlot::Category:
      return {Left, SlotTop, 160, SlotHeight};
    case TSlot::Hint:
      return {Left + 168, SlotTop, 64, SlotHeight};
    default:
      return {Left + 240, SlotTop, Right - Left - 240, SlotHeight};
  }
}

void TLetterBand::Place(TSlot Slot, QWidget* Control) {
  const auto At = static_cast<std::size_t>(Slot);
  Control->setParent(this);
  Slots[At] = Control;
  SlotFonts[At] = Control->font();
  if (SlotFonts[At].pixelSize() <= 0) SlotFonts[At] = MsSansSerif(13);
  // After the keys in the Tab order, each slot a stop of its own.
  setTabOrder(Keys[25], Control);
  // Sized before it shows: a widget shown with no size of its own is fitted
  // to its text, in a font it is never shown in (the band's own are zoomed).
  const int Width = LastWidth > 0 ? LastWidth : KeyBox(KeysPerRow - 1, 0).right() + 1;
  Control->resize(SlotBox(Slot, Width).size());
  Control->show();
  if (LastWidth > 0) LayOut(LastZoom, LastWidth);
}

void TLetterBand::LayOut(const TZoom& Zoom, int ZoomOneWidth) {
  LastZoom = Zoom;
  LastWidth = ZoomOneWidth;
  // The keys take the band's font: one change for all of them.
  const QFont KeyFont = MsSansSerif(Zoom.Pixels(KeyFontSize));
  if (font() != KeyFont) setFont(KeyFont);
  for (int Index = 0; Index < 26; ++Index)
    Keys[static_cast<std::size_t>(Index)]->setGeometry(Zoom.Place(KeyBox(Index, ZoomOneWidth)));
  for (std::size_t At = 0; At < Slots.size(); ++At) {
    QWidget* Control = Slots[At];
    if (!Control) continue;
    QFont Font = SlotFonts[At];
    Font.setPixelSize(Zoom.Pixels(Font.pixelSize()));
    Control->setFont(Font);
    Control->setGeometry(Zoom.Place(SlotBox(static_cast<TSlot>(At), ZoomOneWidth)));
  }
}
