// SPDX-License-Identifier: GPL-3.0-or-later
#include "guesssearch.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// A fixed mix of a word's index (splitmix64): the memo's key of a set is
// the sum of its words' mixes, two of them, 128 bits in all.
std::uint64_t Mix(std::uint64_t X) {
  X += 0x9e3779b97f4a7c15ull;
  X = (X ^ (X >> 30)) * 0xbf58476d1ce4e5b9ull;
  X = (X ^ (X >> 27)) * 0x94d049bb133111ebull;
  return X ^ (X >> 31);
}

}  // namespace

const std::int32_t* TGuessSearch::TMemo::Find(const TKey& Key) const {
  if (Slots.empty()) return nullptr;
  const std::size_t Mask = Slots.size() - 1;
  for (std::size_t i = static_cast<std::size_t>(Key.A) & Mask;; i = (i + 1) & Mask) {
    const TSlot& Slot = Slots[i];
    if (Slot.Round != Round) return nullptr;
    if (Slot.Key == Key) return &Slot.Value;
  }
}

void TGuessSearch::TMemo::Add(const TKey& Key, long long Value) {
  if ((Used + 1) * 4 > Slots.size() * 3) Grow();
  const std::size_t Mask = Slots.size() - 1;
  std::size_t i = static_cast<std::size_t>(Key.A) & Mask;
  while (Slots[i].Round == Round && !(Slots[i].Key == Key)) i = (i + 1) & Mask;
  if (Slots[i].Round != Round) ++Used;
  Slots[i] = {Key, static_cast<std::int32_t>(Value), Round};
}

void TGuessSearch::TMemo::Grow() {
  std::vector<TSlot> Old(std::max<std::size_t>(1024, Slots.size() * 2));
  Old.swap(Slots);
  const std::uint32_t Kept = Round;
  Round = 1;
  Used = 0;
  for (const TSlot& Slot : Old)
    if (Slot.Round == Kept) Add(Slot.Key, Slot.Value);
}

TGuessSearch::TGuessSearch(const std::vector<std::string>& Words)
    : Held(Words.size(), 0), Positions(Words.size() * 26, 0), Mixes(Words.size() * 2) {
  for (std::size_t w = 0; w < Words.size(); ++w) {
    Mixes[2 * w] = Mix(w);
    Mixes[2 * w + 1] = Mix(w ^ 0x5bd1e9955bd1e995ull);
  }
  Length = Words.empty() ? 0 : Words.front().size();
  for (std::size_t w = 0; w < Words.size(); ++w)
    for (std::size_t i = 0; i < Length && i < LongestWord; ++i) {
      const auto Letter = static_cast<std::uint8_t>(Words[w][i] - 'A');
      Held[w] |= 1u << Letter;
      Positions[Letter * Words.size() + w] |= std::uint64_t{1} << i;
    }
}

TGuessSearch::TSet TGuessSearch::All() const {
  TSet Set(Held.size());
  for (std::size_t w = 0; w < Set.size(); ++w) Set[w] = static_cast<std::uint32_t>(w);
  return Set;
}

bool TGuessSearch::Charge(std::uint64_t& Budget, std::size_t Words, int Passes) const {
  // A pass over many words no longer runs from the caches: it costs more
  // for each word, about in proportion.
  const std::uint64_t Cost = static_cast<std::uint64_t>(Passes) * Words * (1 + Words / CachedWords);
  if (Budget < Cost) {
    Budget = 0;
    return false;
  }
  Budget -= Cost;
  return true;
}

TGuessSearch::TLetters TGuessSearch::LettersOf(TWords Set, int Lives) const {
  TLetters Known;
  Known.Every = Set.empty() ? 0 : ~0u;
  for (std::uint32_t w : Set) {
    Known.Any |= Held[w];
    Known.Every &= Held[w];
    for (std::uint32_t Bits = Held[w]; Bits != 0; Bits &= Bits - 1)
      ++Known.Holding[std::countr_zero(Bits)];
  }
  Known.Every &= (1u << 26) - 1;
  for (std::uint32_t Bits = Known.Every; Bits != 0; Bits &= Bits - 1) {
    const int Letter = std::countr_zero(Bits);
    const std::uint64_t First = Places(Set.front(), Letter);
    for (std::uint32_t w : Set)
      if (Places(w, Letter) != First) {
        Known.Splits |= 1u << Letter;
        break;
      }
  }
  // Each miss is a letter some other word holds: a word lacking fewer of
  // them than the misses left is won whatever is guessed.
  int MostLacked = 0;
  for (std::uint32_t w : Set)
    MostLacked = std::max(MostLacked, std::popcount(Known.Any & ~Held[w]));
  Known.SureWins = MostLacked < Lives;
  return Known;
}

int TGuessSearch::Order(const TLetters& Known, std::uint32_t Mask, int* Out) {
  int Count = 0;
  for (std::uint32_t Bits = Mask; Bits != 0; Bits &= Bits - 1)
    Out[Count++] = std::countr_zero(Bits);
  std::stable_sort(Out, Out + Count,
                   [&](int a, int b) { return Known.Holding[a] > Known.Holding[b]; });
  return Count;
}

TGuessSearch::TSplit TGuessSearch::Split(TWords Set, int Letter) const {
  // Each word's part: 0 without the letter, else 1 + the index of its
  // places among the sets of places seen so far (a letter stands in few).
  // Scratch kept between calls: a split makes no allocation but its parts'.
  std::vector<std::uint64_t>& Seen = Scratch.Seen;
  std::vector<std::uint32_t>& PartOf = Scratch.PartOf;
  std::vector<std::size_t>& Sizes = Scratch.Sizes;
  std::vector<std::size_t>& Next = Scratch.Next;
  Seen.clear();
  PartOf.resize(Set.size());
  Sizes.assign(1, 0);
  for (std::size_t i = 0; i < Set.size(); ++i) {
    const std::uint64_t Where = Places(Set[i], Letter);
    std::size_t Part = 0;
    if (Where != 0) {
      Part = static_cast<std::size_t>(std::find(Seen.begin(), Seen.end(), Where) - Seen.begin());
      if (Part == Seen.size()) {
        Seen.push_back(Where);
        Sizes.push_back(0);
      }
      ++Part;
    }
    PartOf[i] = static_cast<std::uint32_t>(Part);
    ++Sizes[Part];
  }
  TSplit Parts;
  Parts.Ends.resize(Sizes.size());
  Next.resize(Sizes.size());
  std::size_t End = 0;
  for (std::size_t p = 0; p < Sizes.size(); ++p) {
    Next[p] = End;
    End += Sizes[p];
    Parts.Ends[p] = End;
  }
  Parts.Words.resize(Set.size());
  for (std::size_t i = 0; i < Set.size(); ++i) Parts.Words[Next[PartOf[i]]++] = Set[i];
  return Parts;
}

TGuessSearch::TKey TGuessSearch::KeyOf(TWords Set, int Lives, bool Plain) const {
  TKey Key{static_cast<std::uint64_t>(Lives) * 2 + (Plain ? 1 : 0), Set.size()};
  for (std::uint32_t w : Set) {
    Key.A += Mixes[2 * static_cast<std::size_t>(w)];
    Key.B += Mixes[2 * static_cast<std::size_t>(w) + 1];
  }
  return Key;
}

int TGuessSearch::PlainLetter(TWords Set) const {
  const TLetters Known = LettersOf(Set, 1);
  // A letter every word holds in the same places tells nothing: guessing
  // it changes nothing, so the rule is taken as guessing the next one.
  const std::uint32_t Useful = Known.Any & ~(Known.Every & ~Known.Splits);
  int Count[26] = {};
  for (std::uint32_t w : Set)
    for (std::uint32_t Bits = Held[w] & Useful; Bits != 0; Bits &= Bits - 1)
      ++Count[std::countr_zero(Bits)];
  int Best = -1;
  for (int l = 0; l < 26; ++l)
    if ((Useful & (1u << l)) && (Best < 0 || Count[l] > Count[Best])) Best = l;
  return Best;
}

long long TGuessSearch::PlainWins(TWords Set, int Lives, std::uint64_t& Budget) {
  if (Lives <= 0) return 0;  // the miss that led here lost the game
  if (Set.size() <= 1) return static_cast<long long>(Set.size());
  const TKey Key = KeyOf(Set, Lives, true);
  if (const std::int32_t* Found = Memo.Find(Key)) return *Found;
  // Three passes: the letters held, the letter chosen, the split.
  if (!Charge(Budget, Set.size(), 3)) return Unfinished;
  const TSplit Parts = Split(Set, PlainLetter(Set));
  long long Wins = 0;
  for (std::size_t i = 0; i < Parts.Parts(); ++i) {
    const long long PartWins = PlainWins(Parts.Part(i), i == 0 ? Lives - 1 : Lives, Budget);
    if (PartWins == Unfinished) return Unfinished;
    Wins += PartWins;
  }
  Memo.Add(Key, Wins);
  return Wins;
}

long long TGuessSearch::Bound(TWords Set, int Lives) {
  if (Lives <= 0) return 0;
  const auto Size = static_cast<long long>(Set.size());
  if (Lives > 1 || Size <= 1) return Size;
  if (const std::int32_t* Found = Memo.Find(KeyOf(Set, Lives, false))) return *Found;
  // With no miss to spare, the first letter that tells the words apart
  // loses every word without it.
  std::uint32_t Every = ~0u;
  int Holding[26] = {};
  for (std::uint32_t w : Set) {
    Every &= Held[w];
    for (std::uint32_t Bits = Held[w]; Bits != 0; Bits &= Bits - 1)
      ++Holding[std::countr_zero(Bits)];
  }
  int Most = 0;
  for (int l = 0; l < 26; ++l)
    if (!(Every & (1u << l))) Most = std::max(Most, Holding[l]);
  // A letter every word holds in different places splits them for free.
  for (std::uint32_t Bits = Every & ((1u << 26) - 1); Bits != 0; Bits &= Bits - 1) {
    const int Letter = std::countr_zero(Bits);
    for (std::uint32_t w : Set)
      if (Places(w, Letter) != Places(Set.front(), Letter)) return Size;
  }
  return Most;
}

long long TGuessSearch::Worth(TWords Set, int Letter, int Lives, std::uint64_t& Budget,
                              long long Floor, int Depth) {
  // Two passes: the split, and the bounds of its parts.
  if (!Charge(Budget, Set.size(), 2)) return Unfinished;
  const TSplit Parts = Split(Set, Letter);
  const auto Value = [&](TWords Part, int PartLives) {
    return Depth == ExactDepth ? BestWins(Part, PartLives, Budget)
                               : Lookahead(Part, PartLives, Depth - 1, Budget);
  };
  const TWords Missed = Parts.Part(0);
  // What the parts not yet valued could win at most.
  long long Open = 0;
  std::vector<long long> Caps(Parts.Parts());
  for (std::size_t i = 0; i < Parts.Parts(); ++i) {
    Caps[i] = i == 0 ? Bound(Missed, Lives - 1) : Bound(Parts.Part(i), Lives);
    Open += Caps[i];
  }
  long long Wins = 0;
  for (std::size_t i = 1; i <= Parts.Parts(); ++i) {
    const std::size_t Part = i % Parts.Parts();  // the words without the letter last
    if (Wins + Open < Floor) return Wins + Open;
    if (Caps[Part] == 0) continue;
    const long long PartWins = Value(Parts.Part(Part), Part == 0 ? Lives - 1 : Lives);
    if (PartWins == Unfinished) return Unfinished;
    Wins += PartWins;
    Open -= Caps[Part];
  }
  return Wins;
}

long long TGuessSearch::BestWins(TWords Set, int Lives, std::uint64_t& Budget) {
  if (Lives <= 0) return 0;  // the miss that led here lost the game
  if (Set.size() <= 1) return static_cast<long long>(Set.size());
  const TKey Key = KeyOf(Set, Lives, false);
  if (const std::int32_t* Found = Memo.Find(Key)) return *Found;
  if (!Charge(Budget, Set.size(), 2)) return Unfinished;  // LettersOf's two passes
  const TLetters Known = LettersOf(Set, Lives);
  const auto Size = static_cast<long long>(Set.size());
  long long Best = 0;
  if (Known.SureWins) {
    Best = Size;
  } else if (Known.Splits != 0) {
    // A letter every word holds costs no miss and tells the words apart:
    // nothing can do better than to guess it now.
    Best = Worth(Set, std::countr_zero(Known.Splits), Lives, Budget, 0, ExactDepth);
    if (Best == Unfinished) return Unfinished;
  } else {
    int Candidates[26];
    const int Count = Order(Known, Known.Any & ~Known.Every, Candidates);
    for (int i = 0; i < Count && Best < Size; ++i) {
      const long long Wins = Worth(Set, Candidates[i], Lives, Budget, Best + 1, ExactDepth);
      if (Wins == Unfinished) return Unfinished;
      Best = std::max(Best, Wins);
    }
  }
  Memo.Add(Key, Best);
  return Best;
}

long long TGuessSearch::Estimate(TWords Set, int Lives, std::uint64_t& Budget) {
  if (Lives <= 0) return 0;  // the miss that led here lost the game
  if (Set.size() <= 1) return static_cast<long long>(Set.size());
  if (const std::int32_t* Found = Memo.Find(KeyOf(Set, Lives, false))) return *Found;
  const long long Plain = PlainWins(Set, Lives, Budget);
  if (Plain == Unfinished || Plain == static_cast<long long>(Set.size())) return Plain;
  // The exact search where it is cheap; it keeps the plain rule's figure
  // when it does not finish.
  std::uint64_t Share = std::min<std::uint64_t>(Budget, Set.size() * ExactWorkPerWord);
  const std::uint64_t Given = Share;
  const long long Best = BestWins(Set, Lives, Share);
  Budget -= Given - Share;
  return Best == Unfinished ? Plain : Best;
}

long long TGuessSearch::Lookahead(TWords Set, int Lives, int Depth, std::uint64_t& Budget) {
  if (Lives <= 0) return 0;
  if (Set.size() <= 1) return static_cast<long long>(Set.size());
  if (Depth <= 0) return Estimate(Set, Lives, Budget);
  if (const std::int32_t* Found = Memo.Find(KeyOf(Set, Lives, false))) return *Found;
  if (!Charge(Budget, Set.size(), 2)) return Unfinished;  // LettersOf's two passes
  const TLetters Known = LettersOf(Set, Lives);
  const auto Size = static_cast<long long>(Set.size());
  if (Known.SureWins) return Size;
  if (Known.Splits != 0)
    return Worth(Set, std::countr_zero(Known.Splits), Lives, Budget, 0, Depth + 1);
  // The plain rule's play is a floor any letter must beat.
  long long Best = PlainWins(Set, Lives, Budget);
  if (Best == Unfinished) return Unfinished;
  int Candidates[26];
  const int Count = Order(Known, Known.Any & ~Known.Every, Candidates);
  for (int i = 0; i < Count && Best < Size; ++i) {
    const long long Wins = Worth(Set, Candidates[i], Lives, Budget, Best + 1, Depth);
    if (Wins == Unfinished) return Unfinished;
    Best = std::max(Best, Wins);
  }
  return Best;
}

TGuessSearch::TChoice TGuessSearch::Choose(TWords Set, int Lives, std::uint32_t Tried,
                                           std::uint64_t Budget) {
  Forget();
  TChoice Choice;
  if (Set.empty()) return Choice;
  Lives = std::max(Lives, 1);
  const std::uint64_t Given = Budget;
  const TLetters Known = LettersOf(Set, Lives);
  // Letters every word holds cost nothing: any of them is as good as the
  // best letter, and more words hold them than any other.
  if (const std::uint32_t Free = Known.Every & ~Tried & ((1u << 26) - 1); Free != 0) {
    Choice.Letters = Free;
    Choice.Wins = static_cast<long long>(Set.size());
    Choice.Exact = Known.SureWins;
    return Choice;
  }
  int Candidates[26];
  const int Count = Order(Known, Known.Any & ~Tried, Candidates);
  const int Plain = PlainLetter(Set);
  // The plain rule's letter first: whatever the budget leaves, it is valued.
  std::stable_partition(Candidates, Candidates + Count, [Plain](int l) { return l == Plain; });

  // The letters worth most, and whether every letter was valued; each
  // letter's worth is noted for the next round.
  long long Worths[26] = {};
  const auto Pick = [&](int Depth, int Widest, std::uint64_t& Left, long long& Best) {
    Best = -1;
    std::uint32_t Letters = 0;
    for (int i = 0; i < std::min(Count, Widest); ++i) {
      const long long Wins = Worth(Set, Candidates[i], Lives, Left, Best, Depth);
      if (Wins == Unfinished) return std::pair(false, Letters);
      Worths[Candidates[i]] = Wins;
      if (Wins > Best) {
        Best = Wins;
        Letters = 0;
      }
      if (Wins == Best) Letters |= 1u << Candidates[i];
      // Past the exact search, a letter that wins every word is enough.
      if (Depth != ExactDepth && Best == static_cast<long long>(Set.size())) break;
    }
    return std::pair(true, Letters);
  };

  // First the exact search, with a quarter of the budget, on a set small
  // enough for it to finish; then, if it did not, looking ahead one letter
  // more each round while the budget lasts, best first: the letters the last
  // round valued most, and only the few best of them. The last round that
  // finished stands.
  const std::uint64_t ExactShare = Set.size() <= ExactWords ? Budget / 4 : 0;
  std::uint64_t ExactLeft = ExactShare;
  long long Wins = 0;
  auto [Finished, Letters] = Pick(ExactDepth, Count, ExactLeft, Wins);
  Budget -= ExactShare - ExactLeft;
  Choice.Exact = Finished;
  for (int Depth = 1; !Finished && Depth <= DeepestLook; ++Depth) {
    long long DepthWins = 0;
    const auto [Done, DepthLetters] =
        Pick(Depth, Depth == 1 ? Count : WidestLook, Budget, DepthWins);
    if (Depth == 1 || Done) {
      Letters = DepthLetters;
      Wins = DepthWins;
    }
    if (!Done || Wins == static_cast<long long>(Set.size())) break;
    std::stable_sort(Candidates, Candidates + Count,
                     [&](int a, int b) { return Worths[a] > Worths[b]; });
  }
  if (Letters == 0 && Plain >= 0) {
    Letters = 1u << Plain;  // the budget ran out on the plain rule's letter
    Wins = Unfinished;
  }
  // Among letters worth the same, those the most words hold.
  int Most = 0;
  for (std::uint32_t Bits = Letters; Bits != 0; Bits &= Bits - 1)
    Most = std::max(Most, Known.Holding[std::countr_zero(Bits)]);
  for (std::uint32_t Bits = Letters; Bits != 0; Bits &= Bits - 1)
    if (Known.Holding[std::countr_zero(Bits)] == Most) Choice.Letters |= Bits & ~(Bits - 1);
  Choice.Wins = Wins;
  Choice.Work = Given - Budget;
  return Choice;
}
