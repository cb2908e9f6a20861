// SPDX-License-Identifier: GPL-3.0-or-later
// One on-screen letter key of the band under the window's layout: a button
// that shows its letter and, once the letter is tried, whether it was in the
// word, by its colour and by a mark of its own (a tick for a hit, a stroke
// through the letter for a miss), so that the colour is never all it says.
#pragma once

#include <QAbstractButton>

class TLetterKey : public QAbstractButton {
  Q_OBJECT

 public:
  enum class TState { NotTried, InWord, NotInWord };

  TLetterKey(char Letter, QWidget* parent);

  char Letter() const { return KeyLetter; }
  TState State() const { return KeyState; }
  // Changes the state, and with it the colour, the mark and the name a
  // screen reader is given ("E, in the word").
  void SetState(TState State);
  // Whether the last click came from a pointer (mouse, pen or finger) rather
  // than from Space on the focused key.
  bool ClickedByPointer() const { return ByPointer; }

  QSize sizeHint() const override;

 signals:
  // Arrows, Home and End pressed on the key: where the focus should go.
  void MoveAsked(TLetterKey* From, int Key);
  // A letter typed on the key: the band passes it to the letter box.
  void LetterTyped(char Letter);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  char KeyLetter;
  TState KeyState = TState::NotTried;
  bool ByPointer = false;
};

// The name a screen reader gives a key: "E, not tried".
QString KeyName(char Letter, TLetterKey::TState State);
