// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "asciicase.h"
#include "clockseed.h"
#include "playablewords.h"
#include "udict.h"

TLevelRules LevelRules(int Level) {
  const int Mistakes = Level <= 4 ? 12 : Level >= 9 ? 8 : 10;
  return {Level, (Level + 1) / 2 + 1, Mistakes};
}

int PiecesPerMiss(int MaxMistakes, int PiecesDrawn) {
  // Doubling the first miss and the arms (and, at 8, the legs with their
  // feet) fits the twelve pieces into fewer misses.
  switch (MaxMistakes) {
    case 8:
      return PiecesDrawn == 0 || PiecesDrawn == 6 || PiecesDrawn >= 8 ? 2 : 1;
    case 10:
      return PiecesDrawn == 0 || PiecesDrawn == 6 ? 2 : 1;
    default:
      return 1;
  }
}

void TGameRules::SetLevel(int Level) {
  const TLevelRules Row = LevelRules(Level);
  MaxMistakes = Row.MaxMistakes;
  MaxWordSize = Row.MaxWordSize;
}

int TGameRules::DrawLength(TDic& Dic) {
  // The range runs from a little over half the level up to the level, never
  // below 3: MaxWordSize / 2 lengths.
  const int Shortest = LevelRules(MaxWordSize).ShortestWord;
  std::vector<int> Held;
  for (int Length = Shortest; Length <= MaxWordSize; ++Length) {
    const auto Len = static_cast<std::uint8_t>(Length);
    Dic.SetRange('a', Len, 'z', Len);
    std::string Word;
    bool Flag40, Flag20, Flag10;
    if (Dic.NextWord(Word, Flag40, Flag20, Flag10)) Held.push_back(Length);
  }
  // One draw among as many as before when every length is held, so the
  // lengths (and the words after them) stay those of the same seed.
  if (Held.empty()) return RandomBelow(MaxWordSize / 2) + Shortest;
  return Held[static_cast<std::size_t>(RandomBelow(static_cast<int>(Held.size())))];
}

int TGameRules::NewGame(TDic& Dic) {
  const int Length = DrawLength(Dic);
  const auto Len = static_cast<std::uint8_t>(Length);
  Dic.SetRange('a', Len, 'z', Len);
  const int Count = Dic.SelectRange();

  Candidates.clear();
  ForEachPlayableWord(Dic, Length,
                      [this](std::string Word) { Candidates.push_back(std::move(Word)); });

  std::string Word;
  Dic.GetSelected(RandomBelow(Count), Word);
  Begin(Word);
  return Length;
}

void TGameRules::NewGameWith(const std::string& Word) {
  Candidates.clear();
  Begin(Word);
}

void TGameRules::Begin(const std::string& Word) {
  SecretWord = ToUpperAscii(Word);
  Revealed.assign(SecretWord.size(), '_');
  Guessed.reset();
  Guesses.clear();
  ResetMistakes();
  Playing = !SecretWord.empty();
}

TGuessOutcome TGameRules::Guess(char32_t Typed) {
  TGuessOutcome Outcome;
  Outcome.Typed = Typed;
  Outcome.MistakesLeft = MistakesLeft;
  Outcome.Revealed = Revealed;
  if (!Playing) return Outcome;
  if (!IsAsciiLetter(Typed)) {
    Outcome.Result = TGuessResult::NotALetter;
    return Outcome;
  }
  const char Letter = ToUpperAscii(static_cast<char>(Typed));
  Outcome.Letter = Letter;
  const auto Code = static_cast<unsigned char>(Letter);
  if (Guessed[Code]) {
    Outcome.Result = TGuessResult::Repeat;
    return Outcome;
  }
  Guessed.set(Code);
  Guesses += Letter;
  // The level is read at every guess, so moving to Tricky in mid-game takes
  // effect at once.
  if (IsTricky()) SwitchTrickyWord();

  Outcome.Positions = Reveal(Letter);
  Outcome.Revealed = Revealed;
  Outcome.Missed = Outcome.Positions.empty();
  if (Outcome.Missed) CountMiss(Outcome);

  // The word is looked at before the figure: a guess that does both wins.
  if (WordComplete())
    Outcome.Result = TGuessResult::WordComplete;
  else if (FigureComplete())
    Outcome.Result = TGuessResult::FigureComplete;
  else
    Outcome.Result = Outcome.Missed ? TGuessResult::Miss : TGuessResult::Hit;
  if (Outcome.Lost()) Outcome.SecretWord = SecretWord;
  if (!Outcome.GameGoesOn()) Playing = false;
  return Outcome;
}

int TMistakeCount::AddMissPieces() {
  const int Count = PiecesPerMiss(MaxMistakes, PiecesDrawn);
  PiecesDrawn += Count;
  return Count;
}

void TMistakeCount::ResetMistakes() {
  PiecesDrawn = 0;
  MistakesLeft = MaxMistakes;
}

void TMistakeCount::CountMiss(TGuessOutcome& Outcome) {
  Outcome.FirstPiece = PiecesDrawn + 1;
  Outcome.PiecesAdded = AddMissPieces();
  Outcome.MistakesLeft = --MistakesLeft;
}

bool TGameRules::WordComplete() const { return Revealed.find('_') == std::string::npos; }

void TGameRules::SwitchTrickyWord() {
  // Every candidate holding any letter guessed so far goes, not only those
  // holding this one: a word holding an earlier miss could never be completed.
  std::erase_if(Candidates, [this](const std::string& Candidate) {
    return std::any_of(Candidate.begin(), Candidate.end(),
                       [this](char c) { return Guessed[static_cast<unsigned char>(c)]; });
  });
  if (!Candidates.empty()) SecretWord = Candidates.front();
}

std::vector<int> TGameRules::Reveal(char Letter) {
  std::vector<int> Places;
  for (std::size_t i = 0; i < SecretWord.size() && i < Revealed.size(); ++i) {
    if (SecretWord[i] == Letter) {
      Revealed[i] = Letter;
      Places.push_back(static_cast<int>(i));
    }
  }
  return Places;
}

void TGameRules::SeedFromClock() { Random.seed(ClockSeed()); }

int TGameRules::RandomBelow(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Random);
}
