// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the ways of playing share: the main window and both
// hidden dialogs as the program makes them, one way of playing started on
// them, and a player who answers the dialogs with the keyboard.
#pragma once

#include <QStringList>
#include <memory>
#include <string>

#include "computerguesses.h"
#include "gametest.h"
#include "getworddlg.h"
#include "humanscoredlg.h"
#include "playmode.h"

class TPlayWindows {
 public:
  explicit TPlayWindows(TPlayMode Mode);
  ~TPlayWindows();
  TPlayWindows(const TPlayWindows&) = delete;
  TPlayWindows& operator=(const TPlayWindows&) = delete;

  TComputerGuesses* Computer() const;  // nullptr unless the computer guesses

  // Types Word into the shown secret-word dialog and presses Return.
  bool TypeSecretWord(const QString& Word);
  // Answers the shown letter-placement dialog for Secret: Tab to each open
  // box, Space on each that holds the letter, then Return. False when the
  // dialog is not shown.
  bool MarkFor(const std::string& Secret);
  // Answers every guess for Secret until the game is over; the letters guessed.
  std::string PlayOut(const std::string& Secret);

  TGameWindow Window;
  std::unique_ptr<TGetWordDlg> WordDialog;
  std::unique_ptr<THumanScoreDlg> ScoreDialog;
  std::unique_ptr<QObject> Play;
};
