// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a word worth guessing: the rules that turn any word list (a
// system dictionary, a class's vocabulary) into a game list. An entry is
// kept when it is a lower-case word of 3 to 10 letters a-z, and is neither a
// slur or obscenity, a Roman numeral, a string without a vowel, one of the
// reviewed abbreviations, nor a sexual, scatological or drug word (a listed
// word, or one that begins with a listed stem). Anything else (a name, "café", "x-ray") is
// dropped whole, never cut into pieces. The rules are applied in order and
// each dropped word is counted by the first rule that drops it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t ShortestGameWord = 3;
inline constexpr std::size_t LongestGameWord = 10;

// A list given to the rules holds something that is not a word of letters a
// to z; the message names the list and the entry.
class EWordListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One rule's share of a run: its name as the log gives it and the words it
// dropped, in order.
struct TRuleDrops {
  std::string Rule;
  std::vector<std::string> Words;
};

struct TRulesResult {
  // Entries that are not words of 3 to 10 letters a-z, each once; no other
  // rule sees them.
  std::vector<std::string> NotWords;
  // The distinct words of 3 to 10 letters a-z, sorted: what the rules judge.
  std::vector<std::string> Words;
  std::vector<TRuleDrops> Drops;  // one per rule, in the order they run
  std::vector<std::string> Kept;  // sorted, each once
};

// The rules' names, as the log and the tests give them.
inline constexpr char NotAWordRule[] = "Not 3 to 10 letters a-z";
inline constexpr char SlursRule[] = "Slurs and obscenities";
inline constexpr char NumeralsRule[] = "Roman numerals";
inline constexpr char NoVowelRule[] = "No vowel";
inline constexpr char AbbreviationsRule[] = "Abbreviations, clipped forms and letter strings";
inline constexpr char AdultRule[] = "Sexual, scatological and drug words";

// Roman numerals in the standard form (xii, lix, mcmxc), the empty one aside.
bool IsRomanNumeral(std::string_view Word);

// The entries of a source text: its runs of bytes between blanks, tabs and
// line ends, each taken whole.
void AddEntries(std::string_view Text, std::vector<std::string>& Entries);

class TWordRules {
 public:
  // Each list is the text of a list file: words separated by blanks, lines
  // starting with # are comments. Throws EWordListError naming ListName
  // for an entry that is not letters a to z. A word is an adult word when
  // AdultWords lists it or it begins with a stem of AdultStems.
  struct TListText {
    std::string Name;
    std::string_view Text;
  };
  TWordRules(const TListText& Excluded, const TListText& NumeralWords,
             const TListText& Abbreviations, const TListText& AdultStems = {},
             const TListText& AdultWords = {});

  // The rules with the game's own lists (data/*.txt), built into the program.
  static const TWordRules& Game();

  TRulesResult Apply(const std::vector<std::string>& Entries) const;

 private:
  std::vector<std::string> Excluded;  // each sorted
  std::vector<std::string> NumeralWords;
  std::vector<std::string> Abbreviations;
  std::vector<std::string> AdultStems;
  std::vector<std::string> AdultWords;
};

// True when Word begins with one of Stems (sorted).
bool BeginsWithStem(const std::vector<std::string>& Stems, std::string_view Word);
