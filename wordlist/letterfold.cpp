// SPDX-License-Identifier: GPL-3.0-or-later
#include "letterfold.h"

#include <algorithm>
#include <tuple>

namespace {

bool ByLetter(const TLetterSpelling& A, const TLetterSpelling& B) { return A.Letter < B.Letter; }

}  // namespace

TLetterFold::TLetterFold(std::span<const TLetterSpelling> Own)
    : Spellings(lettertables::CommonSpellings,
                lettertables::CommonSpellings + lettertables::CommonSpellingCount) {
  for (const TLetterSpelling& Entry : Own) {
    const auto At = std::lower_bound(Spellings.begin(), Spellings.end(), Entry, ByLetter);
    if (At != Spellings.end() && At->Letter == Entry.Letter)
      At->Spelling = Entry.Spelling;
    else
      Spellings.insert(At, Entry);
  }
}

const TLetterFold& TLetterFold::Common() {
  static const TLetterFold Fold;
  return Fold;
}

std::string_view TLetterFold::Spell(char32_t Letter) const {
  static constexpr std::string_view Ascii = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (Letter >= 'A' && Letter <= 'Z') return Ascii.substr(Letter - 'A', 1);
  if (Letter >= 'a' && Letter <= 'z') return Ascii.substr(26 + Letter - 'a', 1);
  const auto At =
      std::lower_bound(Spellings.begin(), Spellings.end(), TLetterSpelling{Letter, {}}, ByLetter);
  return At != Spellings.end() && At->Letter == Letter ? At->Spelling : std::string_view();
}

const TLetterFold& LetterFoldFor(std::string_view) { return TLetterFold::Common(); }

char32_t ComposeLetter(char32_t Base, char32_t Mark) {
  const TComposition* First = lettertables::Compositions;
  const TComposition* Last = First + lettertables::CompositionCount;
  const auto At = std::lower_bound(First, Last, TComposition{Base, Mark, 0},
                                   [](const TComposition& A, const TComposition& B) {
                                     return std::tie(A.Base, A.Mark) < std::tie(B.Base, B.Mark);
                                   });
  return At != Last && At->Base == Base && At->Mark == Mark ? At->Letter : 0;
}
