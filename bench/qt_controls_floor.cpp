// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's second floor: what any Qt Widgets program with a
// window like the game's pays to show it. It lays out the same kinds of
// controls with the same kinds of texts (labels, a button, a slider, a
// one-line and a multi-line edit) in the toolkit's own font, loads no words,
// shows the window maximised and quits once it has been painted for the
// first time, as the game does under HANGMAN_EXIT_WHEN_SHOWN.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <QWidget>
#include <cstdio>

#include "quitwhenpainted.h"

namespace {

template <class T>
T* Place(QWidget* Parent, QRect Geometry) {
  auto* Widget = new T(Parent);  // owned by Parent
  Widget->setGeometry(Geometry);
  return Widget;
}

void AddLabel(QWidget* Parent, QRect Geometry, const char* Text) {
  Place<QLabel>(Parent, Geometry)->setText(QString::fromLatin1(Text));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Window.setWindowTitle("A window of controls");
  Window.setGeometry(267, 177, 642, 515);

  auto* Memo = Place<QTextEdit>(&Window, {8, 8, 209, 225});
  Memo->setReadOnly(true);
  Memo->setPlainText(
      "A few lines of instructions, as long as a game's:\n"
      "drag the slider to change the level,\n"
      "click the button to begin, and type\n"
      "a letter into the box for each guess.");
  AddLabel(&Window, {248, 48, 33, 16}, "Level");
  auto* Slider = Place<QSlider>(&Window, {240, 64, 105, 45});
  Slider->setOrientation(Qt::Horizontal);
  Slider->setRange(3, 10);
  Slider->setTickPosition(QSlider::TicksBelow);
  AddLabel(&Window, {240, 120, 84, 16}, "Longest: 5");
  AddLabel(&Window, {240, 152, 69, 16}, "Mistakes: 10");
  Place<QPushButton>(&Window, {240, 216, 105, 25})->setText("Start");
  AddLabel(&Window, {8, 250, 65, 20}, "Player:");
  AddLabel(&Window, {8, 280, 181, 16}, "Mistakes left: 10");
  AddLabel(&Window, {8, 309, 74, 16}, "Enter a letter");
  Place<QLineEdit>(&Window, {112, 305, 25, 28});
  AddLabel(&Window, {8, 336, 134, 16}, "Correct guesses so far");
  AddLabel(&Window, {8, 360, 100, 20}, "_ _ _ _ _");
  AddLabel(&Window, {8, 397, 106, 16}, "All guesses so far");
  AddLabel(&Window, {358, 416, 100, 24}, "");
  AddLabel(&Window, {0, 495, 642, 20}, "About this window");

  TQuitWhenPainted Quitter([] { std::printf("shown\n"); });
  Window.installEventFilter(&Quitter);
  Window.showMaximized();
  return QApplication::exec();
}
