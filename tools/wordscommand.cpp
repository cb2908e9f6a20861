// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordscommand.h"

#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "cliui.h"
#include "commands.h"
#include "fileio.h"
#include "languagewords.h"
#include "packedformat.h"
#include "packedload.h"
#include "playerlist.h"
#include "udict.h"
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

// With Verbose, each word dropped follows on a line of its own.
void LogDrops(std::ostream& Out, const std::string& Rule, const std::vector<std::string>& Words,
              bool Verbose) {
  Out << Rule << ": " << Words.size() << " dropped\n";
  if (Verbose)
    for (const std::string& Word : Words) Out << "  " << Word << '\n';
}

// The entries of a source as a player's list is read (playerlist.h): each
// word in A-Z as it plays, case kept, so that names stay names; a run that
// is no word, or cannot be played, as it is written. A packed source gives
// its words. False, with a message, when a packed source is damaged.
bool AddSourceEntries(const std::string& Source, std::vector<std::string>& Entries,
                      std::ostream& Err) {
  const std::string Bytes = ReadWholeFile(Source);
  const TListEncoding Encoding = ListEncoding(Bytes);
  if (Encoding != TListEncoding::Packed) {
    ForEachListRun(Bytes, Encoding, TLetterFold::Common(), [&](const TListRun& Run) {
      Entries.push_back(Run.Fault == TListRun::TFault::None ? Run.Letters : Run.Written);
    });
    return true;
  }
  std::string Packed;
  if (const std::size_t Line = ReadPackedEntries(Bytes, Packed); Line != 0) {
    Err << ToolMessage(Source + " is damaged at line " + std::to_string(Line));
    return false;
  }
  std::string Word;
  bool Flag40, Flag20, Flag10;
  for (std::size_t At = 0; At < Packed.size();) {
    std::size_t Next = At + 1;
    while (Next < Packed.size() && !PackedFormat::IsHead(Packed[Next])) ++Next;
    Word = UnpackEntry(Word, Packed.substr(At, Next - At), Flag40, Flag20, Flag10);
    Entries.push_back(Word);
    At = Next;
  }
  return true;
}

}  // namespace

int MakeWords(const TDictCommandLine& Line, std::ostream& StdOut, std::ostream& Err) {
  const std::vector<std::string> Sources(Line.Operands.begin(), Line.Operands.end() - 1);
  const std::string& OutName = Line.Operands.back();
  // To standard output go the words alone, without the log.
  const bool ToStdOut = OutName == "-";
  // The report is printed once the list is saved, never after a refusal.
  std::ostringstream Out;
  if (IsFolderTarget(OutName, Err)) return ExitError;
  // An existing OUT is refused before any work is done.
  std::error_code Error;
  if (!ToStdOut && !Line.Force &&
      std::filesystem::exists(std::filesystem::symlink_status(OutName, Error))) {
    Err << ToolMessage(ShownName(OutName) + " exists; use --force to overwrite it");
    return ExitError;
  }

  // Another language's list is UTF-8 text, each entry taken whole and folded
  // to a-z by that language's rules, its names left out, its own lists applied.
  const TLanguageWords* Language = FindLanguageWords(Line.Language);
  if (!Language && !Line.Language.empty() && Line.Language != "en") {
    Err << ToolMessage("--language takes en, fr, de, es, it, pt_BR or nl");
    return ExitError;
  }
  std::vector<std::string> Entries;
  std::string Named;
  for (const std::string& Source : Sources) {
    if (Language)
      AddEntries(ReadWholeFile(Source), Entries);
    else if (!AddSourceEntries(Source, Entries, Err))
      return ExitError;
    Named += (Named.empty() ? "" : " ") + Source;
  }
  std::optional<TLanguageResult> InLanguage;
  if (Language) InLanguage = ApplyLanguage(*Language, Entries);
  const TRulesResult Result = InLanguage ? InLanguage->Rules : TWordRules::Game().Apply(Entries);

  Out << "Words of " << ShortestGameWord << " to " << LongestGameWord << " letters a-z in " << Named
      << ": " << DescribeLengths(Result.Words) << '\n';
  LogDrops(Out, NotAWordRule, Result.NotWords, Line.Verbose);
  if (InLanguage) LogDrops(Out, InLanguage->Names.Rule, InLanguage->Names.Words, Line.Verbose);
  for (const TRuleDrops& Drops : Result.Drops) LogDrops(Out, Drops.Rule, Drops.Words, Line.Verbose);
  if (Result.Kept.empty()) {
    if (!ToStdOut) StdOut << Out.str();  // which rules took the words
    Err << ToolMessage(Named + " holds no word of " + std::to_string(ShortestGameWord) + " to " +
                       std::to_string(LongestGameWord) + " letters a-z that the rules keep");
    return ExitError;
  }

  std::string Text;
  for (const std::string& Word : Result.Kept) Text += Word + '\n';
  if (ToStdOut) {
    StdOut << Text;
    return ExitSuccess;
  }
  if (!ReplaceFile(OutName, Text, Line.Force ? TSaveOver::Replace : TSaveOver::KeepExisting)) {
    Err << ToolMessage(ShownName(OutName) + " exists; use --force to overwrite it");
    return ExitError;
  }
  Out << std::filesystem::path(OutName).filename().string() << ": " << DescribeLengths(Result.Kept)
      << '\n';
  StdOut << Out.str();
  return ExitSuccess;
}
