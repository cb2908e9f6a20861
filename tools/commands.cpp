// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "asciicase.h"
#include "cliui.h"
#include "clockseed.h"
#include "guesssearch.h"
#include "guessstrategy.h"
#include "lexiconcommands.h"
#include "packedformat.h"
#include "udict.h"
#include "wordscommand.h"

namespace {

// A dictionary that answers through Err.
struct TSession {
  TSession(std::ostream& Err, bool Force) : UI(Err, Force), Err(Err), Force(Force) { Dic.UI = &UI; }
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  // False, after the dictionary's own message, when the file is missing or damaged.
  bool Load(const std::string& Name) { return Dic.LoadDic(Name) == TLoadResult::Loaded; }

  // False, with a message, when Name exists and --force was not given, or
  // when it is a folder. "-" is standard output, always packed.
  bool Save(const std::string& Name, std::ostream& Out) {
    if (Name == "-") {
      Out << Dic.SavedBytes(false);
      return true;
    }
    if (Dic.SaveDic(Name) == TSaveResult::Saved) return true;
    Err << ToolMessage(ShownName(Name) + " exists; use --force to overwrite it");
    return false;
  }

  // False, with a message, when Name is a folder, which --force never
  // replaces, or "-" on a terminal, where packed bytes would only garble
  // the screen (as gzip refuses, unless forced): checked before any work.
  bool Writable(const std::string& Name) {
    if (Name == "-" && !Force && ::isatty(STDOUT_FILENO)) {
      Err << ToolMessage(
          "a packed dictionary is not written to a terminal; use --force to write it anyway");
      return false;
    }
    return !IsFolderTarget(Name, Err);
  }

  TCliUI UI;
  std::ostream& Err;
  bool Force;
  TDic Dic;
};

int Convert(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  TSession Session(Err, Line.Force);
  if (!Session.Writable(Line.Operands[1]) || !Session.Load(Line.Operands[0]) ||
      !Session.Save(Line.Operands[1], Out))
    return ExitError;
  return ExitSuccess;
}

int Lookup(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  TSession Session(Err, false);
  if (!Session.Load(Line.Operands[0])) return ExitError;
  int Status = ExitSuccess;
  for (std::size_t i = 1; i < Line.Operands.size(); ++i) {
    const std::string& Word = Line.Operands[i];
    bool Flag40, Flag20, Flag10;
    if (!Session.Dic.Lookup(Word, Flag40, Flag20, Flag10)) {
      Out << Word << ": not found\n";
      Status = ExitMiss;
      continue;
    }
    Out << Word << ": found";
    if (Flag40 || Flag20 || Flag10) {
      Out << ", flags";
      if (Flag40) Out << " 40";
      if (Flag20) Out << " 20";
      if (Flag10) Out << " 10";
    }
    Out << '\n';
  }
  return Status;
}

int List(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  TSession Session(Err, false);
  if (!Session.Load(Line.Operands[0])) return ExitError;
  TDic& Dic = Session.Dic;
  Dic.SetRange(Line.FirstLetter, Line.MinLen, Line.LastLetter, Line.MaxLen);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10)) Out << Word << '\n';
  return ExitSuccess;
}

int Flag(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  const std::string& In = Line.Operands[0];
  const std::string& OutName = Line.Operands[1];
  if (IsExpandedName(OutName)) {
    // An expanded list holds no flags: the change would be lost.
    Err << ToolMessage("flag writes a packed dictionary, not an .ext list: " + OutName);
    return ExitError;
  }
  TSession Session(Err, Line.Force);
  if (!Session.Writable(OutName) || !Session.Load(In)) return ExitError;
  TDic& Dic = Session.Dic;

  std::vector<std::string> Targets;
  for (std::size_t i = 2; i < Line.Operands.size(); ++i) {
    bool Flag40, Flag20, Flag10;
    if (!Dic.Lookup(Line.Operands[i], Flag40, Flag20, Flag10)) {
      Err << ToolMessage(Line.Operands[i] + " is not a word of " + In);
      return ExitError;
    }
    Targets.push_back(ToLowerAscii(Line.Operands[i]));
  }
  std::sort(Targets.begin(), Targets.end());

  // Pack every word again against the word before it, so that the shared
  // counts are those PackEntry gives, whatever the file held.
  TEntryList Rebuilt;
  Rebuilt.reserve(Dic.Words.Bytes().size(), Dic.Words.size());
  Dic.SetRange('a', 1, 'z', 255);
  std::string Prev, Word;
  bool Flags[3];  // 40, 20, 10
  constexpr std::array<unsigned, 3> Bits{PackedFormat::Bit40, PackedFormat::Bit20,
                                         PackedFormat::Bit10};
  while (Dic.NextWord(Word, Flags[0], Flags[1], Flags[2])) {
    if (std::binary_search(Targets.begin(), Targets.end(), Word)) {
      for (std::size_t b = 0; b < Bits.size(); ++b) {
        if (Line.SetFlags & Bits[b]) Flags[b] = true;
        if (Line.ClearFlags & Bits[b]) Flags[b] = false;
      }
    }
    Rebuilt.push_back(PackEntry(Prev, Word, Flags[0], Flags[1], Flags[2]));
    Prev = Word;
  }
  Dic.Words = std::move(Rebuilt);
  Dic.BuildIndex();
  Dic.Modified = true;
  return Session.Save(OutName, Out) ? ExitSuccess : ExitError;
}

int Stats(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  TSession Session(Err, false);
  if (!Session.Load(Line.Operands[0])) return ExitError;
  TDic& Dic = Session.Dic;
  std::array<std::size_t, 26> PerLetter{};
  std::size_t Count = 0;
  std::string Longest, Word;
  bool Flag40, Flag20, Flag10;
  Dic.SetRange('a', 1, 'z', 255);
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10)) {
    ++Count;
    ++PerLetter[static_cast<std::size_t>(Word[0] - 'a')];
    if (Word.size() > Longest.size()) Longest = Word;
  }
  Out << "words: " << Count << '\n';
  if (Longest.empty())
    Out << "longest word: none\n";
  else
    Out << "longest word: " << Longest << " (" << Longest.size() << " letters)\n";
  Out << "bytes held in memory: " << Dic.MemoryUsed() << '\n';
  Out << "words per first letter:\n";
  for (std::size_t c = 0; c < PerLetter.size(); ++c)
    if (PerLetter[c] > 0) Out << "  " << static_cast<char>('a' + c) << ": " << PerLetter[c] << '\n';
  return ExitSuccess;
}

int Guess(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  TSession Session(Err, false);
  if (!Session.Load(Line.Operands[0])) return ExitError;
  TGuessStrategy Strategy;
  if (Line.Seeded)
    Strategy.Random.seed(Line.Seed);
  else
    Strategy.SeedFromClock();
  const std::string& Pattern = Line.Operands[1];
  Strategy.Resume(Session.Dic, Pattern, Line.Missed, Line.Mistakes);
  const char Letter = Strategy.NextGuess();
  if (Letter == 0) {
    Err << "hangman-dict: no word of " << Line.Operands[0] << " fits " << ToLowerAscii(Pattern);
    if (!Strategy.Missed().empty()) Err << " without " << ToLowerAscii(Strategy.Missed());
    Err << '\n';
    return ExitMiss;
  }
  Out << ToLowerAscii(Letter) << '\n';
  return ExitSuccess;
}

// The work the exhaustive search may take: enough for the game's list at
// 4 letters (some minutes and 2 GB), not for its 5 letters.
constexpr std::uint64_t SolveBudget = 400'000'000'000;

std::string Percent(long long Part, std::size_t Whole) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "%.1f%%",
                100.0 * static_cast<double>(Part) / static_cast<double>(Whole));
  return Text;
}

int Solve(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  TSession Session(Err, false);
  if (!Session.Load(Line.Operands[0])) return ExitError;
  const int Length = std::stoi(Line.Operands[1]);
  TGuessStrategy Gather;
  Gather.NewGame(Session.Dic, Length);
  const std::vector<std::string>& Words = Gather.Candidates();
  Out << "words of " << Length << " letters: " << Words.size() << '\n';
  if (Words.empty()) return ExitMiss;
  TGuessSearch Search(Words);
  std::mt19937 Random(Line.Seeded ? Line.Seed : ClockSeed());
  const long long Wins = Search.StrategyWins(
      Search.All(), Line.Mistakes, TGuessStrategy::DefaultBudget,
      [&Random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); });
  Out << "mistakes allowed: " << Line.Mistakes << '\n';
  Out << "computer wins: " << Wins << " (" << Percent(Wins, Words.size()) << ")\n";
  Search.Forget();
  std::uint64_t Budget = SolveBudget;
  const long long Best = Search.BestWins(Search.All(), Line.Mistakes, Budget);
  if (Best == TGuessSearch::Unfinished)
    Out << "best play: the search did not finish\n";
  else
    Out << "best play wins: " << Best << " (" << Percent(Best, Words.size()) << "), "
        << Search.Remembered() << " states searched\n";
  return ExitSuccess;
}

}  // namespace

int RunCommand(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  if (Line.Command == "convert") return Convert(Line, Out, Err);
  if (Line.Command == "lookup") return Lookup(Line, Out, Err);
  if (Line.Command == "list") return List(Line, Out, Err);
  if (Line.Command == "flag") return Flag(Line, Out, Err);
  if (Line.Command == "guess") return Guess(Line, Out, Err);
  if (Line.Command == "solve") return Solve(Line, Out, Err);
  if (Line.Command == "words") return MakeWords(Line, Out, Err);
  if (Line.Command == "meaning") return PrintMeaning(Line, Out, Err);
  if (Line.Command == "categories") return PrintCategories(Line, Out, Err);
  return Stats(Line, Out, Err);
}
