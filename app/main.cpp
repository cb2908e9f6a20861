// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application, then its windows in the start-up order
// (startup.h: the main window, which loads the words, then the hidden
// secret-word dialog, dictionary form and letter-placement dialog), then the
// event loop.
#include <QApplication>
#include <cstdio>

#include "appicon.h"
#include "quitwhenpainted.h"
#include "startup.h"
#include "udict.h"

int main(int argc, char* argv[]) {
  QApplication App(argc, argv);
  // The name message boxes carry as their title. A display name set apart
  // from it would be appended to every window's title, captions included.
  QApplication::setApplicationName("Hangman");
  QApplication::setDesktopFileName("hangman");
  QApplication::setWindowIcon(HangmanIcon());

  TWindows Windows;

  // With HANGMAN_EXIT_WHEN_SHOWN set, the start-up benchmark's stopwatch:
  // quits once the main window has been painted, saying how many words were
  // loaded.
  TQuitWhenPainted Quitter([] { std::printf("shown with %zu words\n", MainDic.Words.size()); });
  if (qEnvironmentVariableIsSet("HANGMAN_EXIT_WHEN_SHOWN"))
    Windows.MainForm->installEventFilter(&Quitter);
  Windows.MainForm->showMaximized();
  return QApplication::exec();
}
