// SPDX-License-Identifier: GPL-3.0-or-later
#include "sensecounts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

bool AllLetters(QByteArrayView Lemma) {
  return !Lemma.isEmpty() &&
         std::ranges::all_of(Lemma, [](char c) { return c >= 'a' && c <= 'z'; });
}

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
bool ReadLine(QByteArrayView Line, TSenseCount& Each,
              const std::function<bool(QByteArrayView)>& Wanted = {}) {
  Line = Line.trimmed();
  // lemma%part:lexfile:... sense count
  QByteArrayView Lemma, Rest;
  if (!TakeUntil(Line, '%', Lemma) || Lemma.isEmpty() || (Wanted && !Wanted(Lemma)) ||
      !TakeNumber(Line, ':', Each.Part) || !TakeNumber(Line, ':', Each.LexFile) ||
      !TakeUntil(Line, ' ', Rest) || !TakeNumber(Line, ' ', Each.Sense) ||
      !ToNumber(Line, Each.Count))
    return false;
  Each.Lemma = Lemma;
  return true;
}

}  // namespace

// Read where it lies, a line at a time: the file has some 37,000 lines and
// is read at start-up when a WordNet category is chosen.
std::vector<TSenseCount> ReadSenseCounts(QByteArrayView CntList,
                                         const std::function<bool(QByteArrayView)>& Wanted) {
  std::vector<TSenseCount> Counts;
  Counts.reserve(static_cast<std::size_t>(CntList.size() / 24));
  while (!CntList.isEmpty()) {
    QByteArrayView Line;
    if (!TakeUntil(CntList, '\n', Line)) std::swap(Line, CntList);
    if (TSenseCount Each; ReadLine(Line, Each, Wanted)) Counts.push_back(Each);
  }
  return Counts;
}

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

std::vector<QByteArrayView> MostMetLemmas(const std::vector<TSenseCount>& Counts) {
  // The file is sorted by sense key, so a word's senses come together;
  // where a file is not, it is sorted by word first.
  std::vector<std::pair<QByteArrayView, long long>> Met;
  for (const TSenseCount& Each : Counts)
    if (Each.Count > 0 && AllLetters(Each.Lemma)) Met.emplace_back(Each.Lemma, Each.Count);
  const auto ByWord = [](const auto& A, const auto& B) { return A.first.compare(B.first) < 0; };
  if (!std::is_sorted(Met.begin(), Met.end(), ByWord))
    std::stable_sort(Met.begin(), Met.end(), ByWord);
  std::vector<std::pair<long long, QByteArrayView>> Ranked;
  for (const auto& [Lemma, Count] : Met) {
    if (!Ranked.empty() && Ranked.back().second == Lemma)
      Ranked.back().first -= Count;
    else
      Ranked.emplace_back(-Count, Lemma);
  }
  std::stable_sort(Ranked.begin(), Ranked.end(),
                   [](const auto& A, const auto& B) { return A.first < B.first; });
  std::vector<QByteArrayView> Lemmas;
  Lemmas.reserve(Ranked.size());
  for (const auto& Each : Ranked) Lemmas.push_back(Each.second);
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
