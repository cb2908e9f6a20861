// SPDX-License-Identifier: GPL-3.0-or-later
// Two players: New Game asks one player for the secret word in the
// secret-word dialog and the other guesses it in the main window. A
// friend's word is played as typed, never switched by the Tricky level.
#pragma once

#include <QObject>

class TForm1;
class TGetWordDlg;

class TTwoPlayers : public QObject {
  Q_OBJECT

 public:
  TTwoPlayers(TForm1& Form, TGetWordDlg& Dialog);

  // Shows the secret-word dialog; its OK starts the game, Cancel nothing.
  void NewGameBtnClick();

 private:
  void DialogFinished(int Result);

  TForm1& Form;
  TGetWordDlg& Dialog;
};
