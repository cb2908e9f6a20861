// SPDX-License-Identifier: GPL-3.0-or-later
// The band under the window's layout: two rows of thirteen letter keys A-Z
// that play a letter as typing it does, and above them a row kept for what
// goes with the keys (a category list, a Hint key, a line of hint text). The
// band lays itself out at the window's zoom; the window decides whether it
// is shown at all.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "zoom.h"

class TLetterKey;

class TLetterBand : public QWidget {
  Q_OBJECT

 public:
  // The band's height at zoom 1; its width is the layout's.
  static constexpr int ZoomOneHeight = 110;

  // LetterBox: the box whose key handling a key's letter goes through, and
  // which gets the focus back after a click.
  TLetterBand(QWidget* LetterBox, QWidget* parent);

  // Every key not tried; Playable says whether a key then plays its letter
  // (not while the computer guesses: the keys only show its letters).
  void Reset(bool Playable);
  // What a guess of Letter did: in the word or not. The key no longer plays.
  void Mark(char Letter, bool InWord);
  bool Playable() const { return KeysPlay; }
  TLetterKey* Key(char Letter) const;

  // The places in the row above the keys, from the left: a category list, a
  // Hint key, and the rest of the row for a line of hint text. A control put
  // in a slot becomes the band's, is laid out at its zoom-1 box there and
  // follows the zoom, its font included.
  enum class TSlot { Category, Hint, HintText };
  void Place(TSlot Slot, QWidget* Control);
  static QRect SlotBox(TSlot Slot, int ZoomOneWidth);
  // Where key Index (0 for A) stands at zoom 1 in a band ZoomOneWidth wide.
  static QRect KeyBox(int Index, int ZoomOneWidth);

  // Lays the keys and the slots out at Zoom, for a layout ZoomOneWidth wide
  // at zoom 1.
  void LayOut(const TZoom& Zoom, int ZoomOneWidth);

 private:
  void Pressed(TLetterKey* Key);
  void MoveFocus(TLetterKey* From, int Key);
  // Hands Letter to the letter box as a key typed there; false when the
  // letter box takes no keys (before the first game).
  bool Type(char Letter);

  QPointer<QWidget> LetterBox;
  std::array<TLetterKey*, 26> Keys{};
  std::array<QPointer<QWidget>, 3> Slots;
  std::array<QFont, 3> SlotFonts;
  TLetterKey* TabStop = nullptr;
  bool KeysPlay = true;
  TZoom LastZoom;
  int LastWidth = 0;
};
