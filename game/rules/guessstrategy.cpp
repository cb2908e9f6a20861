// SPDX-License-Identifier: GPL-3.0-or-later
#include "guessstrategy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <utility>

#include "asciicase.h"
#include "clockseed.h"
#include "guesssearch.h"
#include "playablewords.h"
#include "udict.h"

namespace {

std::size_t LetterIndex(char UpperLetter) { return static_cast<std::size_t>(UpperLetter - 'A'); }

std::uint32_t LettersOf(std::string_view Word) {
  std::uint32_t Letters = 0;
  for (char c : Word) Letters |= 1u << LetterIndex(c);
  return Letters;
}

}  // namespace

bool IsGuessPattern(std::string_view Pattern) {
  return !Pattern.empty() && Pattern.size() <= std::numeric_limits<std::uint8_t>::max() &&
         std::all_of(Pattern.begin(), Pattern.end(),
                     [](char c) { return c == OpenLetter || IsAsciiLetter(c); });
}

bool IsLetterList(std::string_view Letters) {
  return std::all_of(Letters.begin(), Letters.end(), [](char c) { return IsAsciiLetter(c); });
}

void TGuessStrategy::NewGame(TDic& Dic, int Length, int Mistakes) {
  const auto Clamped = static_cast<std::size_t>(std::clamp(Length, 0, 255));
  Resume(Dic, std::string(Clamped, OpenLetter), "", Mistakes);
}

void TGuessStrategy::Resume(TDic& Dic, std::string_view Pattern, std::string_view Missed,
                            int Mistakes) {
  Start(Pattern, Missed, Mistakes);
  if (!Known.empty() && !Contradiction)
    ForEachPlayableWord(Dic, static_cast<int>(Known.size()), [this](std::string Upper) {
      if (Fits(Upper)) Keep(std::move(Upper));
    });
  Gathered();
}

void TGuessStrategy::Resume(const std::vector<std::string>& List, std::string_view Pattern,
                            std::string_view Missed, int Mistakes) {
  Start(Pattern, Missed, Mistakes);
  std::unordered_set<std::string> Seen;
  for (const std::string& Word : List) {
    std::string Upper = ToUpperAscii(Word);
    // A word listed twice is one candidate.
    if (Fits(Upper) && Seen.insert(Upper).second) Keep(std::move(Upper));
  }
  Gathered();
}

void TGuessStrategy::Gathered() {
  Search.reset();
  Ids.clear();
  Work = 0;
  if (Words.empty() || Known.size() > TGuessSearch::LongestWord) return;
  Search = std::make_shared<TGuessSearch>(Words);
  Ids = Search->All();
}

void TGuessStrategy::Start(std::string_view Pattern, std::string_view Missed, int Mistakes) {
  Words.clear();
  Held.clear();
  Allowed = Mistakes;
  Known = ToUpperAscii(std::string(Pattern));
  Absent.clear();
  Contradiction = false;
  TriedLetters.reset();
  for (char c : Known)
    if (c != OpenLetter) TriedLetters.set(LetterIndex(c));
  for (char c : ToUpperAscii(std::string(Missed))) {
    if (c < 'A' || c > 'Z') continue;
    // A letter placed and missed at once: no word can fit.
    if (Known.find(c) != std::string::npos) Contradiction = true;
    if (Absent.find(c) == std::string::npos) Absent += c;
    TriedLetters.set(LetterIndex(c));
  }
}

bool TGuessStrategy::Fits(std::string_view Word) const {
  if (Contradiction || Word.size() != Known.size() || Known.empty()) return false;
  for (std::size_t i = 0; i < Word.size(); ++i) {
    const char c = Word[i];
    if (c < 'A' || c > 'Z') return false;
    // A placed letter stands where it was placed; an open place holds no
    // letter tried, placed or missed.
    if (Known[i] == OpenLetter ? TriedLetters[LetterIndex(c)] : Known[i] != c) return false;
  }
  return true;
}

void TGuessStrategy::Keep(std::string Upper) {
  Held.push_back(LettersOf(Upper));
  Words.push_back(std::move(Upper));
}

bool TGuessStrategy::Tried(char Letter) const {
  const char Upper = ToUpperAscii(Letter);
  return IsAsciiLetter(Upper) && TriedLetters[LetterIndex(Upper)];
}

std::vector<int> TGuessStrategy::LetterCounts() const {
  std::vector<int> Counts(26, 0);
  // A word's letters as bits: each word costs one step per distinct letter.
  for (std::uint32_t Letters : Held)
    for (; Letters != 0; Letters &= Letters - 1)
      ++Counts[static_cast<std::size_t>(std::countr_zero(Letters))];
  for (std::size_t l = 0; l < 26; ++l)
    if (TriedLetters[l]) Counts[l] = 0;
  return Counts;
}

int TGuessStrategy::MistakesLeft() const {
  return std::max(1, Allowed - static_cast<int>(Absent.size()));
}

char TGuessStrategy::NextGuess() {
  if (Words.empty() || WordComplete()) return 0;
  if (!Search) return MostHeldLetter();
  const TGuessSearch::TChoice Choice = Search->Choose(
      Ids, MistakesLeft(), static_cast<std::uint32_t>(TriedLetters.to_ulong()), Budget);
  Work = Choice.Work;
  std::array<char, 26> Best{};
  int Ties = 0;
  for (std::size_t l = 0; l < 26; ++l)
    if (Choice.Letters & (1u << l))
      Best[static_cast<std::size_t>(Ties++)] = static_cast<char>('A' + l);
  if (Ties == 0) return 0;
  const int Pick = std::uniform_int_distribution<int>(0, Ties - 1)(Random);
  return Best[static_cast<std::size_t>(Pick)];
}

// Words too long for the search: the letter most candidates hold.
char TGuessStrategy::MostHeldLetter() {
  const std::vector<int> Counts = LetterCounts();
  const int Most = *std::max_element(Counts.begin(), Counts.end());
  // Every candidate holds an untried letter in an open place, so Most > 0.
  if (Most == 0) return 0;
  std::array<char, 26> Best{};
  int Ties = 0;
  for (std::size_t l = 0; l < 26; ++l)
    if (Counts[l] == Most) Best[static_cast<std::size_t>(Ties++)] = static_cast<char>('A' + l);
  const int Pick = std::uniform_int_distribution<int>(0, Ties - 1)(Random);
  return Best[static_cast<std::size_t>(Pick)];
}

bool TGuessStrategy::Answer(char Letter, std::string_view Marked) {
  const char Upper = ToUpperAscii(Letter);
  if (Upper < 'A' || Upper > 'Z' || TriedLetters[LetterIndex(Upper)]) return false;
  if (Marked.size() != Known.size()) return false;
  bool Placed = false;
  for (std::size_t i = 0; i < Known.size(); ++i) {
    const char Now = ToUpperAscii(Marked[i]);
    if (Now == Known[i]) continue;
    if (Known[i] != OpenLetter || Now != Upper) return false;
    Placed = true;
  }
  for (std::size_t i = 0; i < Known.size(); ++i) Known[i] = ToUpperAscii(Marked[i]);
  TriedLetters.set(LetterIndex(Upper));
  if (!Placed) Absent += Upper;
  Narrow();
  return true;
}

void TGuessStrategy::Narrow() {
  // A word holding a missed letter goes without a look at its places.
  std::uint32_t Missed = 0;
  for (char c : Absent) Missed |= 1u << LetterIndex(c);
  std::size_t Kept = 0;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    if ((Held[i] & Missed) != 0 || !Fits(Words[i])) continue;
    if (Kept != i) {
      Words[Kept] = std::move(Words[i]);
      Held[Kept] = Held[i];
      if (Search) Ids[Kept] = Ids[i];
    }
    ++Kept;
  }
  Words.resize(Kept);
  Held.resize(Kept);
  if (Search) Ids.resize(Kept);
}

void TGuessStrategy::SeedFromClock() { Random.seed(ClockSeed()); }
