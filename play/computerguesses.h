// SPDX-License-Identifier: GPL-3.0-or-later
// The computer guesses the player's word: New Game asks its length, then
// the computer, playing the convict, guesses a letter at a time and the
// player marks where it belongs in the letter-placement dialog. The game
// itself is the rules' (computergame.h); the main window shows it from the
// computer's side through its ShowComputer calls: the word so far, its
// guesses, its mistakes left and the figure drawn on every miss.
//
// Closing the letter-placement dialog (its close button, Alt+F4) ends the
// game there; the window is then free for New Game or to be closed.
#pragma once

#include <QObject>
#include <memory>

#include "computergame.h"

class TForm1;
class THumanScoreDlg;
class TLengthDlg;

class TComputerGuesses : public QObject {
  Q_OBJECT

 public:
  TComputerGuesses(TForm1& Form, THumanScoreDlg& Dialog);
  ~TComputerGuesses() override;

  // Asks the length of the player's word; its OK starts the game.
  void NewGameBtnClick();

  using TState = TComputerState;
  TState State() const { return Game.State(); }

  TComputerGame Game;  // tests seed its Strategy's Random
  std::unique_ptr<TLengthDlg> LengthDlg;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void LengthChosen(int Result);
  void Guess();
  void Marked(int Result);

  TForm1& Form;
  THumanScoreDlg& Dialog;
  bool CloseAsked = false;  // the dialog was closed, not answered
};
