// SPDX-License-Identifier: GPL-3.0-or-later
#include "computergame.h"

void TComputerGame::NewGame(TDic& Dic, int Length, int Mistakes) {
  MaxMistakes = Mistakes;
  ResetMistakes();
  Strategy.NewGame(Dic, Length, Mistakes);
  Asked = 0;
  AskedLetters.clear();
  Now = TComputerState::Playing;
}

char TComputerGame::NextGuess() {
  if (Now != TComputerState::Playing) return 0;
  Asked = Strategy.NextGuess();
  if (Asked == 0)
    Now = Strategy.WordComplete() ? TComputerState::Won : TComputerState::NoWord;
  else
    AskedLetters += Asked;
  return Asked;
}

TGuessOutcome TComputerGame::Answer(std::string_view Marked) {
  TGuessOutcome Outcome;
  Outcome.Letter = Asked;
  Outcome.Typed = static_cast<unsigned char>(Asked);
  Outcome.MistakesLeft = MistakesLeft;
  Outcome.Revealed = Pattern();
  if (Now != TComputerState::Playing || Asked == 0) return Outcome;
  const std::string Before = Pattern();
  if (!Strategy.Answer(Asked, Marked)) {
    Now = TComputerState::NoWord;  // cannot come from the dialog; never loop on it
    return Outcome;
  }
  Outcome.Revealed = Pattern();
  for (std::size_t i = 0; i < Before.size(); ++i)
    if (Before[i] != Outcome.Revealed[i]) Outcome.Positions.push_back(static_cast<int>(i));
  Outcome.Missed = Outcome.Positions.empty();
  if (Outcome.Missed) CountMiss(Outcome);

  if (Strategy.WordComplete()) {
    Outcome.Result = TGuessResult::WordComplete;
    Now = TComputerState::Won;
  } else if (FigureComplete()) {
    Outcome.Result = TGuessResult::FigureComplete;
    Now = TComputerState::Lost;
  } else {
    Outcome.Result = Outcome.Missed ? TGuessResult::Miss : TGuessResult::Hit;
    if (Strategy.NoWordFits()) Now = TComputerState::NoWord;
  }
  return Outcome;
}

void TComputerGame::End() {
  if (Now == TComputerState::Playing) Now = TComputerState::Ended;
}
