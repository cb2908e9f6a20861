// SPDX-License-Identifier: GPL-3.0-or-later
// A deliberately naive model of what loading a dictionary file must give,
// written apart from the dictionary's own code so that the fuzz targets and
// the property checks have something independent to compare it with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

constexpr char EndOfText = 0x1A;

inline std::string_view BeforeEndOfText(std::string_view Bytes) {
  return Bytes.substr(0, std::min(Bytes.find(EndOfText), Bytes.size()));
}

inline bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The maximal runs of 'a'..'z' of Text, in order, as they stand.
inline std::vector<std::string> RunsOfLetters(std::string_view Text) {
  std::vector<std::string> Runs;
  std::string Run;
  for (char c : Text) {
    if (IsLower(c)) {
      Run += c;
    } else if (!Run.empty()) {
      Runs.push_back(Run);
      Run.clear();
    }
  }
  if (!Run.empty()) Runs.push_back(Run);
  return Runs;
}

// The words of a plain word list: sorted distinct lower-cased runs of
// letters before the first 0x1A.
inline std::vector<std::string> PlainWords(std::string_view Bytes) {
  std::set<std::string> Distinct;
  std::string Run;
  for (char c : BeforeEndOfText(Bytes)) {
    c = Lower(c);
    if (IsLower(c)) {
      Run += c;
    } else if (!Run.empty()) {
      Distinct.insert(Run);
      Run.clear();
    }
  }
  if (!Run.empty()) Distinct.insert(Run);
  return {Distinct.begin(), Distinct.end()};
}

// Lines end at CR, LF or CR LF; a line end at the very end opens no new line.
inline std::vector<std::string> SplitLines(std::string_view Text) {
  std::vector<std::string> Lines;
  std::string Line;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '\r' || Text[i] == '\n') {
      Lines.push_back(Line);
      Line.clear();
      if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    } else {
      Line += Text[i];
    }
  }
  if (!Line.empty()) Lines.push_back(Line);
  return Lines;
}

struct TPackedResult {
  bool Good = true;
  std::size_t BadLine = 0;  // from 1, when not Good
  std::vector<std::string> Words;
  std::vector<unsigned> Flags;  // head byte & 0x70 of each word
};

// A packed file is taken entry by entry and refused whole at the first line
// that is not a valid entry strictly after the word before it.
inline TPackedResult PackedWords(std::string_view Bytes) {
  TPackedResult Result;
  std::string Prev;
  const std::vector<std::string> Lines = SplitLines(BeforeEndOfText(Bytes));
  for (std::size_t n = 0; n < Lines.size(); ++n) {
    const std::string& Line = Lines[n];
    bool Valid = !Line.empty() && static_cast<unsigned char>(Line[0]) >= 0x80;
    std::string Word;
    if (Valid) {
      const std::size_t Shared = static_cast<unsigned char>(Line[0]) & 0x0F;
      const std::string Rest = Line.substr(1);
      Valid = Shared <= Prev.size() && std::all_of(Rest.begin(), Rest.end(), IsLower);
      if (Valid) Word = Prev.substr(0, Shared) + Rest;
      Valid = Valid && !Word.empty() && Word > Prev;
    }
    if (!Valid) return {false, n + 1, {}, {}};
    Result.Words.push_back(Word);
    Result.Flags.push_back(static_cast<unsigned char>(Line[0]) & 0x70u);
    Prev = Word;
  }
  return Result;
}

inline bool LooksPacked(std::string_view Bytes) {
  return !Bytes.empty() && static_cast<unsigned char>(Bytes[0]) >= 0x80;
}

}  // namespace reference
