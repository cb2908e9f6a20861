// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for the start-up benchmark: the least a Qt Widgets
// program does to put a window on the screen. It shows an empty window,
// maximised as the game's is, and quits once the window has been painted for
// the first time: the moment the game waits for under HANGMAN_EXIT_WHEN_SHOWN.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "quitwhenpainted.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  TQuitWhenPainted Quitter([] { std::printf("shown\n"); });
  Window.installEventFilter(&Quitter);
  Window.showMaximized();
  return QApplication::exec();
}
