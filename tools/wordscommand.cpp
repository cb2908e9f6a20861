// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordscommand.h"

#include <array>
#include <string>
#include <vector>

#include "commands.h"
#include "fileio.h"
#include "wordrules.h"

namespace {

// "<total> words (3: <n>, ..., 10: <n>)".
std::string DescribeLengths(const std::vector<std::string>& Words) {
  std::array<std::size_t, LongestGameWord + 1> Count{};
  for (const std::string& Word : Words)
    if (Word.size() < Count.size()) ++Count[Word.size()];
  std::string Text = std::to_string(Words.size()) + " words (";
  for (std::size_t Length = ShortestGameWord; Length <= LongestGameWord; ++Length)
    Text += (Length > ShortestGameWord ? ", " : "") + std::to_string(Length) + ": " +
            std::to_string(Count[Length]);
  return Text + ")";
}

void LogDrops(std::ostream& Out, const std::string& Rule, const std::vector<std::string>& Words,
              bool Verbose) {
  Out << Rule << ": " << Words.size() << " dropped";
  if (Verbose) {
    Out << ':';
    for (const std::string& Word : Words) Out << ' ' << Word;
  }
  Out << '\n';
}

std::string BaseName(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

}  // namespace

int MakeWords(const TCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  const std::vector<std::string> Sources(Line.Operands.begin(), Line.Operands.end() - 1);
  const std::string& OutName = Line.Operands.back();

  std::vector<std::string> Entries;
  std::string Named;
  for (const std::string& Source : Sources) {
    AddEntries(ReadWholeFile(Source), Entries);
    Named += (Named.empty() ? "" : " ") + Source;
  }
  const TRulesResult Result = TWordRules::Game().Apply(Entries);

  Out << "Words of " << ShortestGameWord << " to " << LongestGameWord << " letters a-z in " << Named
      << ": " << DescribeLengths(Result.Words) << '\n';
  LogDrops(Out, NotAWordRule, Result.NotWords, Line.Verbose);
  for (const TRuleDrops& Drops : Result.Drops) LogDrops(Out, Drops.Rule, Drops.Words, Line.Verbose);
  if (Result.Kept.empty()) {
    Err << "hangman-dict: " << Named << " holds no word of " << ShortestGameWord << " to "
        << LongestGameWord << " letters a-z that the rules keep\n";
    return ExitError;
  }

  std::string Text;
  for (const std::string& Word : Result.Kept) Text += Word + '\n';
  if (!ReplaceFile(OutName, Text, Line.Force ? TSaveOver::Replace : TSaveOver::KeepExisting)) {
    Err << "hangman-dict: " << OutName << " exists; use --force to overwrite it\n";
    return ExitError;
  }
  Out << BaseName(OutName) << ": " << DescribeLengths(Result.Kept) << '\n';
  return ExitSuccess;
}
