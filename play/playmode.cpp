// SPDX-License-Identifier: GPL-3.0-or-later
#include "playmode.h"

#include "computerguesses.h"
#include "form1.h"
#include "twoplayers.h"

QString PlayTitle(TPlayMode Mode) {
  switch (Mode) {
    case TPlayMode::TwoPlayers:
      return TForm1::tr("Hangman - Two Players");
    case TPlayMode::ComputerGuesses:
      return TForm1::tr("Hangman - The Computer Guesses Your Word");
    case TPlayMode::ComputersWord:
      break;
  }
  return TForm1::tr("Hangman - with the Tricky level");
}

std::unique_ptr<QObject> StartPlay(TPlayMode Mode, TForm1& Form, TGetWordDlg* WordDialog,
                                   THumanScoreDlg* ScoreDialog) {
  Form.setWindowTitle(PlayTitle(Mode));
  switch (Mode) {
    case TPlayMode::TwoPlayers:
      Q_ASSERT(WordDialog);
      return std::make_unique<TTwoPlayers>(Form, *WordDialog);
    case TPlayMode::ComputerGuesses:
      Q_ASSERT(ScoreDialog);
      return std::make_unique<TComputerGuesses>(Form, *ScoreDialog);
    case TPlayMode::ComputersWord:
      break;
  }
  return nullptr;
}
