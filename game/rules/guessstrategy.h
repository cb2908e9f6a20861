// SPDX-License-Identifier: GPL-3.0-or-later
// How the computer guesses a word a person thinks of. Candidates are the
// flag-free words of the dictionary that fit everything known: the length,
// each letter placed exactly where it was placed and nowhere else, every
// missed letter absent. The next guess is the untried letter that wins the
// most candidates given the mistakes left (TGuessSearch, within a budget of
// work that is the same on any machine); among letters worth the same, the
// one most candidates hold, and ties of that broken at random, so that no
// one word always beats the computer. Plain C++.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class TDic;
class TGuessSearch;

// Letters are 'A'..'Z' in a pattern; '_' is an open letter.
inline constexpr char OpenLetter = '_';

// True when Pattern is one or more of 'A'..'Z', 'a'..'z' and '_', at most
// 255 of them (the longest word a dictionary holds).
bool IsGuessPattern(std::string_view Pattern);
// True when every character of Letters is a letter a to z, either case.
bool IsLetterList(std::string_view Letters);

class TGuessStrategy {
 public:
  // The game is lost at the Mistakes-th miss unless told otherwise.
  static constexpr int DefaultMistakes = 8;
  // The work each guess may take (see TGuessSearch): about 100 ms at worst
  // on a slow machine, and exactly the same guess on a fast one.
  static constexpr std::uint64_t DefaultBudget = 6'000'000;

  // A game on a word of Length letters: every flag-free word of that length
  // in Dic is a candidate; nothing is placed or tried yet.
  void NewGame(TDic& Dic, int Length, int Mistakes = DefaultMistakes);
  // Takes up a game where Pattern (either case) and the letters known to be
  // absent, Missed, leave it. Both must pass the checks above; a letter both
  // placed and missed leaves no candidate. Each missed letter, given once
  // or more, is one of the Mistakes.
  void Resume(TDic& Dic, std::string_view Pattern, std::string_view Missed,
              int Mistakes = DefaultMistakes);
  // The same from a list of words already gathered (upper or lower case);
  // words of another length or with other characters are left out.
  void Resume(const std::vector<std::string>& Words, std::string_view Pattern,
              std::string_view Missed, int Mistakes = DefaultMistakes);

  // The letter to guess next, upper case; 0 when no candidate is left or
  // the word has no open letter. Never a letter already tried.
  char NextGuess();
  // What the person said of Letter: Marked is the pattern with Letter put
  // wherever it belongs (unchanged when it is not in the word). Returns false
  // and changes nothing when Marked is not the pattern with Letter added in
  // open places only, or Letter was tried before.
  bool Answer(char Letter, std::string_view Marked);

  bool NoWordFits() const { return Words.empty(); }
  bool WordComplete() const { return Known.find(OpenLetter) == std::string::npos; }
  bool Tried(char Letter) const;

  const std::string& Pattern() const { return Known; }  // upper case, '_' open
  const std::string& Missed() const { return Absent; }  // in the order guessed
  const std::vector<std::string>& Candidates() const { return Words; }

  // How many candidates hold each letter A..Z (0 for a letter tried).
  std::vector<int> LetterCounts() const;
  // The misses still allowed before the one that loses the game, at least 1.
  int MistakesLeft() const;
  // The work the last guess took, never more than Budget.
  std::uint64_t LastWork() const { return Work; }

  void SeedFromClock();
  std::mt19937 Random;  // tests seed it
  std::uint64_t Budget = DefaultBudget;

 private:
  bool Fits(std::string_view Word) const;
  void Narrow();
  void Start(std::string_view Pattern, std::string_view Missed, int Mistakes);
  // The search over the words gathered, made once they are.
  void Gathered();
  char MostHeldLetter();

  std::string Known;
  std::string Absent;
  bool Contradiction = false;  // a letter both placed and missed
  std::bitset<26> TriedLetters;
  void Keep(std::string Upper);

  std::vector<std::string> Words;   // upper case
  std::vector<std::uint32_t> Held;  // the letters of each word, bit 0 for A
  int Allowed = DefaultMistakes;
  std::uint64_t Work = 0;
  // Over the words as gathered; Ids are the candidates' places in it.
  std::shared_ptr<TGuessSearch> Search;
  std::vector<std::uint32_t> Ids;
};
