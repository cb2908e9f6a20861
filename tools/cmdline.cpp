// SPDX-License-Identifier: GPL-3.0-or-later
#include "cmdline.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "guesssearch.h"
#include "guessstrategy.h"
#include "packedformat.h"

namespace {

struct TCommandRule {
  std::string_view Name;
  std::size_t MinOperands;
  std::size_t MaxOperands;   // SIZE_MAX: no limit
  std::string_view Options;  // the options the command accepts, space-separated
};

constexpr std::size_t Unlimited = SIZE_MAX;
constexpr std::array<TCommandRule, 11> Rules{{
    {"convert", 2, 2, "--force"},
    {"lookup", 2, Unlimited, ""},
    {"list", 1, 1, "--letters --lengths"},
    {"flag", 3, Unlimited, "--set --clear --force"},
    {"stats", 1, 1, ""},
    {"guess", 2, 2, "--missed --seed --mistakes"},
    {"solve", 2, 2, "--mistakes --seed"},
    {"words", 2, Unlimited, "--verbose --force"},
    {"meaning", 1, 1, ""},
    {"categories", 0, 0, "--language"},
    {"help", 0, 1, ""},
}};

bool TakesValue(std::string_view Option) { return Option != "--force" && Option != "--verbose"; }

bool Accepts(const TCommandRule& Rule, std::string_view Option) {
  std::string_view Rest = Rule.Options;
  while (!Rest.empty()) {
    const std::size_t Space = std::min(Rest.find(' '), Rest.size());
    if (Rest.substr(0, Space) == Option) return true;
    Rest.remove_prefix(std::min(Space + 1, Rest.size()));
  }
  return false;
}

// "FIRST-LAST" or a single "X" meaning X-X; both sides split at one '-'.
std::pair<std::string, std::string> SplitRange(const std::string& Value) {
  const std::size_t Dash = Value.find('-');
  if (Dash == std::string::npos) return {Value, Value};
  return {Value.substr(0, Dash), Value.substr(Dash + 1)};
}

char ParseLetter(const std::string& Text, const std::string& Option) {
  if (Text.size() != 1 || !std::isalpha(static_cast<unsigned char>(Text[0])))
    throw EUsageError(Option + " takes letters a to z, as in a-z");
  return static_cast<char>(std::tolower(static_cast<unsigned char>(Text[0])));
}

std::uint8_t ParseLength(const std::string& Text, const std::string& Option) {
  const bool Digits =
      !Text.empty() && Text.size() <= 3 &&
      std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int Value = Digits ? std::stoi(Text) : 0;
  if (Value < 1 || Value > 255) throw EUsageError(Option + " takes lengths 1 to 255, as in 3-8");
  return static_cast<std::uint8_t>(Value);
}

unsigned ParseFlag(const std::string& Text, const std::string& Option) {
  if (Text == "40") return PackedFormat::Bit40;
  if (Text == "20") return PackedFormat::Bit20;
  if (Text == "10") return PackedFormat::Bit10;
  throw EUsageError(Option + " takes a flag: 40, 20 or 10");
}

std::uint32_t ParseSeed(const std::string& Text) {
  const bool Digits =
      !Text.empty() && Text.size() <= 10 &&
      std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!Digits || std::stoull(Text) > UINT32_MAX)
    throw EUsageError("--seed takes a number 0 to 4294967295");
  return static_cast<std::uint32_t>(std::stoull(Text));
}

int ParseMistakes(const std::string& Text) {
  const bool Digits =
      !Text.empty() && Text.size() <= 2 &&
      std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int Value = Digits ? std::stoi(Text) : 0;
  if (Value < 1 || Value > 26) throw EUsageError("--mistakes takes a number 1 to 26");
  return Value;
}

void ApplyOption(TDictCommandLine& Line, const std::string& Option, const std::string& Value) {
  if (Option == "--force") {
    Line.Force = true;
  } else if (Option == "--verbose") {
    Line.Verbose = true;
  } else if (Option == "--letters") {
    const auto [First, Last] = SplitRange(Value);
    Line.FirstLetter = ParseLetter(First, Option);
    Line.LastLetter = ParseLetter(Last, Option);
    if (Line.FirstLetter > Line.LastLetter)
      throw EUsageError("--letters: the first letter comes after the last");
  } else if (Option == "--lengths") {
    const auto [Min, Max] = SplitRange(Value);
    Line.MinLen = ParseLength(Min, Option);
    Line.MaxLen = ParseLength(Max, Option);
    if (Line.MinLen > Line.MaxLen) throw EUsageError("--lengths: the minimum exceeds the maximum");
  } else if (Option == "--set") {
    Line.SetFlags |= ParseFlag(Value, Option);
  } else if (Option == "--clear") {
    Line.ClearFlags |= ParseFlag(Value, Option);
  } else if (Option == "--missed") {
    if (!IsLetterList(Value)) throw EUsageError("--missed takes letters a to z, as in xqz");
    Line.Missed += Value;
  } else if (Option == "--language") {
    if (Value.empty()) throw EUsageError("--language takes a language code, as in fr or en_GB");
    Line.Language = Value;
  } else if (Option == "--seed") {
    Line.Seed = ParseSeed(Value);
    Line.Seeded = true;
  } else if (Option == "--mistakes") {
    Line.Mistakes = ParseMistakes(Value);
  }
}

const TCommandRule* FindRule(std::string_view Name) {
  const auto Rule = std::find_if(Rules.begin(), Rules.end(),
                                 [&](const TCommandRule& R) { return R.Name == Name; });
  return Rule == Rules.end() ? nullptr : &*Rule;
}

// Refuses an option that the command does not accept, worded as getopt
// words it, with the argument as it was typed.
[[noreturn]] void Unrecognized(const std::string& Arg) {
  if (Arg.size() == 2 && Arg[1] != '-')
    throw EUsageError("invalid option -- '" + Arg.substr(1) + "'");
  throw EUsageError("unrecognized option '" + Arg + "'");
}

bool IsHelp(const std::string& Arg) { return Arg == "--help" || Arg == "-h"; }
bool IsVersion(const std::string& Arg) { return Arg == "--version" || Arg == "-V"; }

}  // namespace

TDictCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  TDictCommandLine Line;
  const auto EndOfOptions = std::find(Args.begin(), Args.end(), "--");
  // --version and --help stand alone: what else the line asks for would
  // pass in silence. "COMMAND --help" is that command's help.
  if (std::find_if(Args.begin(), EndOfOptions, IsVersion) != EndOfOptions) {
    if (Args.size() != 1) throw EUsageError("--version takes no other arguments");
    Line.Version = true;
    return Line;
  }
  if (const auto Help = std::find_if(Args.begin(), EndOfOptions, IsHelp); Help != EndOfOptions) {
    Line.Help = true;
    if (Args.size() == 1) return Line;
    if (Args.size() == 2 && Help == Args.begin() + 1 && FindRule(Args[0]) && Args[0] != "help") {
      Line.HelpTopic = Args[0];
      return Line;
    }
    throw EUsageError("--help takes no other arguments");
  }
  if (Args.empty()) throw EUsageError("no command given");
  Line.Command = Args[0];
  if (Line.Command.size() > 1 && Line.Command[0] == '-' && Line.Command != "--")
    Unrecognized(Line.Command);
  const TCommandRule* Rule = FindRule(Line.Command);
  if (!Rule) throw EUsageError("unknown command '" + Line.Command + "'");

  bool OptionsEnded = false;
  for (std::size_t i = 1; i < Args.size(); ++i) {
    const std::string& Arg = Args[i];
    if (Arg == "--" && !OptionsEnded) {
      OptionsEnded = true;
      continue;
    }
    if (OptionsEnded || Arg.size() < 2 || Arg[0] != '-') {
      Line.Operands.push_back(Arg);
      continue;
    }
    // "--option value" or "--option=value".
    const std::size_t Equals = Arg.find('=');
    const std::string Option = Arg.substr(0, Equals);
    if (!Accepts(*Rule, Option)) Unrecognized(Arg);
    std::string Value;
    if (Equals != std::string::npos) {
      if (!TakesValue(Option))
        throw EUsageError("option '" + Option + "' doesn't allow an argument");
      Value = Arg.substr(Equals + 1);
    } else if (TakesValue(Option)) {
      if (++i == Args.size()) throw EUsageError("option '" + Option + "' requires an argument");
      Value = Args[i];
    }
    ApplyOption(Line, Option, Value);
  }

  const std::size_t Count = Line.Operands.size();
  if (Count < Rule->MinOperands || Count > Rule->MaxOperands)
    throw EUsageError(Line.Command + ": wrong number of arguments");
  if (Line.SetFlags & Line.ClearFlags) throw EUsageError("flag: a flag both set and cleared");
  if (Line.Command == "flag" && (Line.SetFlags | Line.ClearFlags) == 0)
    throw EUsageError("flag: nothing to change; give --set or --clear");
  if (Line.Command == "guess" && !IsGuessPattern(Line.Operands[1]))
    throw EUsageError("guess: the pattern is letters and '_' for each open one, as in c_w");
  if (Line.Command == "guess" && Line.Operands[1].find(OpenLetter) == std::string::npos)
    throw EUsageError("guess: the pattern has no open letter '_' to guess");
  if (Line.Command == "solve") {
    const std::string& Length = Line.Operands[1];
    const bool Digits =
        !Length.empty() && Length.size() <= 2 &&
        std::all_of(Length.begin(), Length.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!Digits || std::stoi(Length) < 1 || std::stoul(Length) > TGuessSearch::LongestWord)
      throw EUsageError("solve: the length is a number 1 to 64");
  }
  if (Line.Command == "help") {
    Line.Help = true;
    if (Count == 1) {
      Line.HelpTopic = Line.Operands[0];
      if (!FindRule(Line.HelpTopic))
        throw EUsageError("help: unknown command '" + Line.HelpTopic + "'");
    }
  }
  return Line;
}
