// SPDX-License-Identifier: GPL-3.0-or-later
// The search behind the computer's guesses. Over the words that still fit,
// each as likely as the next, it finds the letter that wins the most of
// them given the misses the game still allows: exactly, by a memoised
// search over the ways each letter splits the words, wherever that search
// fits its budget; elsewhere by looking ahead a letter more each round,
// best first, valuing each part at the end by the exact search where it is
// small and by the plain rule's play (the untried letter most of the words
// hold, the first in the alphabet on a tie) where it is not. The plain
// rule's own letter is valued first, so the choice never does worse than
// that rule from the same words.
//
// The budget counts work, not time: every node of the search costs one
// unit for each pass it makes over each word in it, so a guess is the same
// on any machine. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TGuessSearch {
 public:
  using TSet = std::vector<std::uint32_t>;        // indices of words, ascending
  using TWords = std::span<const std::uint32_t>;  // the same, held elsewhere
  // Words longer than this are not searched (a letter's places are a 64-bit mask).
  static constexpr std::size_t LongestWord = 64;
  static constexpr long long Unfinished = -1;
  // The work the look-ahead may spend on the exact value of one part, per word in it.
  static constexpr std::uint64_t ExactWorkPerWord = 64;
  // The look-ahead goes no deeper than this many letters.
  static constexpr int DeepestLook = 4;
  // Past the first round, the look-ahead values only this many letters.
  static constexpr int WidestLook = 4;

  // Words: upper case 'A'..'Z', distinct, all of one length up to LongestWord.
  explicit TGuessSearch(const std::vector<std::string>& Words);

  std::size_t size() const { return Held.size(); }
  TSet All() const;

  // How many words of Set the best play wins, the game lost at the
  // Lives-th miss from here; Unfinished when that takes more work than
  // Budget. The work done is taken off Budget either way. What it learns
  // is kept for the next call until Forget().
  long long BestWins(TWords Set, int Lives, std::uint64_t& Budget);
  // How many words of Set the plain rule wins, or Unfinished.
  long long PlainWins(TWords Set, int Lives, std::uint64_t& Budget);
  // The plain rule's letter for Set (0 for A), -1 when no letter tells its
  // words apart.
  int PlainLetter(TWords Set) const;

  struct TChoice {
    std::uint32_t Letters = 0;  // the letters worth most, equally (bit 0 for A)
    long long Wins = 0;         // the words of Set they win, as far as the search saw
    bool Exact = false;         // Wins is the best play's, not an estimate
    std::uint64_t Work = 0;     // the budget used
  };
  // The letters, none of Tried, worth most from Set with Lives misses
  // left, within Budget; among letters worth the same, those the most
  // words hold. Starts from nothing learnt, so the choice depends on
  // Set, Lives and Budget alone.
  TChoice Choose(TWords Set, int Lives, std::uint32_t Tried, std::uint64_t Budget);

  // How many words of Set the computer wins guessing by Choose with
  // Budget for each guess: its whole game tree, ties drawn by Draw(n),
  // which returns a number below n.
  template <class TDraw>
  long long StrategyWins(TWords Set, int Lives, std::uint64_t Budget, TDraw&& Draw,
                         std::uint32_t Tried = 0);

  void Forget() { Memo.Clear(); }
  std::size_t Remembered() const { return Memo.size(); }

 private:
  struct TKey {
    std::uint64_t A, B;
    bool operator==(const TKey&) const = default;
  };
  // The figures learnt, by key: open addressing, the slots of older
  // searches told apart by their round, so that forgetting costs nothing.
  class TMemo {
   public:
    const std::int32_t* Find(const TKey& Key) const;
    void Add(const TKey& Key, long long Value);
    void Clear() {
      ++Round;
      Used = 0;
    }
    std::size_t size() const { return Used; }

   private:
    struct TSlot {
      TKey Key{0, 0};
      std::int32_t Value = 0;  // a count of words
      std::uint32_t Round = 0;
    };
    void Grow();
    std::vector<TSlot> Slots;
    std::size_t Used = 0;
    std::uint32_t Round = 1;
  };
  struct TLetters {
    std::uint32_t Any = 0;     // held by some word
    std::uint32_t Every = 0;   // held by every word
    std::uint32_t Splits = 0;  // held by every word, not everywhere in the same places
    int Holding[26] = {};      // the words that hold each letter
    bool SureWins = false;     // no word lacks as many letters of Any as misses are left
  };
  // The parts a letter splits Set into: the words without it first (maybe
  // empty), then one part for each set of places it stands in.
  struct TSplit {
    TSet Words;                     // the parts one after the other
    std::vector<std::size_t> Ends;  // where each part ends in Words
    TWords Part(std::size_t i) const {
      const std::size_t Begin = i == 0 ? 0 : Ends[i - 1];
      return TWords(Words).subspan(Begin, Ends[i] - Begin);
    }
    std::size_t Parts() const { return Ends.size(); }  // part 0 is the words without the letter
  };

  TLetters LettersOf(TWords Set, int Lives) const;
  // Letters of Mask that tell words apart, the most held first.
  static int Order(const TLetters& Known, std::uint32_t Mask, int* Out);
  // What guessing Letter wins: the sum over its parts, each valued exactly
  // (Exact) or by Estimate. Stops early with a figure below Floor once the
  // parts left cannot lift it to Floor.
  static constexpr int ExactDepth = -1;
  // The most the best play could win of Set: the figure when known, else
  // what one life left allows, else every word.
  long long Bound(TWords Set, int Lives);
  long long Worth(TWords Set, int Letter, int Lives, std::uint64_t& Budget, long long Floor,
                  int Depth);
  // The best of the plain rule and every letter valued Depth letters
  // ahead, the last of them by Estimate.
  long long Lookahead(TWords Set, int Lives, int Depth, std::uint64_t& Budget);
  // Takes the work of Passes over Words words off Budget; false, with
  // Budget spent, when it does not cover them.
  bool Charge(std::uint64_t& Budget, std::size_t Words, int Passes) const;
  static constexpr std::size_t CachedWords = 4096;
  // Beyond this many words the exact search of a guess never finishes in
  // its budget, so the guess goes straight to the look-ahead.
  static constexpr std::size_t ExactWords = 400;
  TSplit Split(TWords Set, int Letter) const;
  std::uint64_t Places(std::uint32_t Word, int Letter) const {
    return Positions[static_cast<std::size_t>(Letter) * Held.size() + Word];
  }
  TKey KeyOf(TWords Set, int Lives, bool Plain) const;
  // The value of a part when the search cannot afford it exactly.
  long long Estimate(TWords Set, int Lives, std::uint64_t& Budget);

  std::vector<std::uint32_t> Held;       // each word's letters, bit 0 for A
  std::vector<std::uint64_t> Positions;  // each letter's places in every word, letter after letter
  std::vector<std::uint64_t> Mixes;      // two fixed random numbers per word, summed into keys
  std::size_t Length = 0;
  TMemo Memo;
  struct TScratch {
    std::vector<std::uint64_t> Seen;
    std::vector<std::uint32_t> PartOf;
    std::vector<std::size_t> Sizes, Next;
  };
  mutable TScratch Scratch;  // Split's, which never calls itself
};

template <class TDraw>
long long TGuessSearch::StrategyWins(TWords Set, int Lives, std::uint64_t Budget, TDraw&& Draw,
                                     std::uint32_t Tried) {
  if (Lives <= 0) return 0;  // the miss that led here lost the game
  if (Set.size() <= 1) return static_cast<long long>(Set.size());
  const TChoice Choice = Choose(Set, Lives, Tried, Budget);
  int Picks[26];
  int Count = 0;
  for (int l = 0; l < 26; ++l)
    if (Choice.Letters & (1u << l)) Picks[Count++] = l;
  if (Count == 0) return 0;
  const int Letter = Picks[Draw(Count)];
  const std::uint32_t Now = Tried | (1u << Letter);
  const TSplit Parts = Split(Set, Letter);
  long long Wins = StrategyWins(Parts.Part(0), Lives - 1, Budget, Draw, Now);
  for (std::size_t i = 1; i < Parts.Parts(); ++i)
    Wins += StrategyWins(Parts.Part(i), Lives, Budget, Draw, Now);
  return Wins;
}
