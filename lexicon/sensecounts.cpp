// SPDX-License-Identifier: GPL-3.0-or-later
#include "sensecounts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// One line: lemma%part:lexfile:lexid:head:headid sense count.
struct TSenseCount {
  QByteArrayView Lemma;  // lower case, _ for a blank
  int Part = 0;          // 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective satellite
  int LexFile = 0;       // the lexicographer file: 5 noun.animal, 13 noun.food, ...
  int Sense = 0;         // the sense's number for its word, 1 the most frequent
  int Count = 0;         // times met
};

}  // namespace

namespace {

// The text of View up to the first Stop, taken off View; false when Stop is
// not there.
bool TakeUntil(QByteArrayView& View, char Stop, QByteArrayView& Taken) {
  const qsizetype At = View.indexOf(Stop);
  if (At < 0) return false;
  Taken = View.first(At);
  View = View.sliced(At + 1);
  return true;
}

// Digits only, as the file writes its numbers.
bool ToNumber(QByteArrayView Digits, int& Number) {
  if (Digits.isEmpty() || Digits.size() > 9) return false;
  Number = 0;
  for (const char c : Digits) {
    if (c < '0' || c > '9') return false;
    Number = Number * 10 + (c - '0');
  }
  return true;
}

bool TakeNumber(QByteArrayView& View, char Stop, int& Number) {
  QByteArrayView Digits;
  return TakeUntil(View, Stop, Digits) && ToNumber(Digits, Number);
}

// One line, without its line end; false when it is not a sense count.
bool ReadLine(QByteArrayView Line, TSenseCount& Each) {
  Line = Line.trimmed();
  // lemma%part:lexfile:... sense count
  QByteArrayView Lemma, Rest;
  if (!TakeUntil(Line, '%', Lemma) || Lemma.isEmpty() || !TakeNumber(Line, ':', Each.Part) ||
      !TakeNumber(Line, ':', Each.LexFile) || !TakeUntil(Line, ' ', Rest) ||
      !TakeNumber(Line, ' ', Each.Sense) || !ToNumber(Line, Each.Count))
    return false;
  Each.Lemma = Lemma;
  return true;
}

}  // namespace

std::vector<QByteArrayView> FirstSenseLemmas(QByteArrayView CntList, int Part, int LexFile) {
  // Only the lines of that kind are read: their keys hold "%PART:LEXFILE:".
  char Kind[16];
  std::snprintf(Kind, sizeof Kind, "%%%d:%02d:", Part, LexFile);
  std::vector<QByteArrayView> Lemmas;
  const std::string_view Text(CntList.data(), static_cast<std::size_t>(CntList.size()));
  for (std::size_t Found = Text.find(Kind); Found != std::string_view::npos;
       Found = Text.find(Kind, Found + 1)) {
    const qsizetype At = static_cast<qsizetype>(Found);
    const qsizetype Start = CntList.lastIndexOf('\n', At) + 1;
    qsizetype End = CntList.indexOf('\n', At);
    if (End < 0) End = CntList.size();
    TSenseCount Each;
    if (ReadLine(CntList.sliced(Start, End - Start), Each) && Each.Part == Part &&
        Each.LexFile == LexFile && Each.Sense == 1 && Each.Count > 0)
      Lemmas.push_back(Each.Lemma);
  }
  std::sort(Lemmas.begin(), Lemmas.end(),
            [](QByteArrayView A, QByteArrayView B) { return A.compare(B) < 0; });
  Lemmas.erase(std::unique(Lemmas.begin(), Lemmas.end()), Lemmas.end());
  return Lemmas;
}

std::vector<QByteArrayView> MostMetWords(QByteArrayView CntList, qsizetype Shortest,
                                         qsizetype Longest, std::size_t Limit) {
  // A word's senses are neighbours in the file, which is sorted by sense
  // key; a word met again further on is added up after the pass.
  std::vector<std::pair<long long, QByteArrayView>> Met;
  const char* At = CntList.data();
  const char* const End = At + CntList.size();
  while (At < End) {
    const char* LineEnd = static_cast<const char*>(std::memchr(At, '\n', std::size_t(End - At)));
    if (!LineEnd) LineEnd = End;
    const char* Letter = At;
    while (Letter < LineEnd && *Letter >= 'a' && *Letter <= 'z') ++Letter;
    const qsizetype Length = Letter - At;
    if (Letter < LineEnd && *Letter == '%' && Length >= Shortest && Length <= Longest) {
      // The count is the line's last field.
      const char* Digit = LineEnd;
      while (Digit > Letter && Digit[-1] >= '0' && Digit[-1] <= '9') --Digit;
      // ... and the sense number before it, digits too.
      const char* Sense = Digit - 1;
      while (Sense > Letter && Sense[-1] >= '0' && Sense[-1] <= '9') --Sense;
      if (Digit < LineEnd && Digit[-1] == ' ' && LineEnd - Digit <= 9 && Sense < Digit - 1 &&
          Sense[-1] == ' ') {
        long long Count = 0;
        for (const char* c = Digit; c < LineEnd; ++c) Count = Count * 10 + (*c - '0');
        const QByteArrayView Word(At, Length);
        if (Count > 0) {
          if (!Met.empty() && Met.back().second == Word)
            Met.back().first -= Count;
          else
            Met.emplace_back(-Count, Word);
        }
      }
    }
    At = LineEnd + 1;
  }
  const auto ByWord = [](const auto& A, const auto& B) { return A.second.compare(B.second) < 0; };
  if (!std::is_sorted(Met.begin(), Met.end(), ByWord)) std::sort(Met.begin(), Met.end(), ByWord);
  std::vector<std::pair<long long, QByteArrayView>> Merged;
  for (const auto& Each : Met) {
    if (!Merged.empty() && Merged.back().second == Each.second)
      Merged.back().first += Each.first;
    else
      Merged.push_back(Each);
  }
  // Most met first, ties in alphabetical order; only the first Limit sorted.
  const auto ByCount = [](const auto& A, const auto& B) {
    return A.first != B.first ? A.first < B.first : A.second.compare(B.second) < 0;
  };
  const std::size_t Kept = std::min(Limit, Merged.size());
  std::partial_sort(Merged.begin(), Merged.begin() + static_cast<std::ptrdiff_t>(Kept),
                    Merged.end(), ByCount);
  std::vector<QByteArrayView> Words;
  Words.reserve(Kept);
  for (std::size_t i = 0; i < Kept; ++i) Words.push_back(Merged[i].second);
  return Words;
}
