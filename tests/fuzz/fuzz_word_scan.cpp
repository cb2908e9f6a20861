// SPDX-License-Identifier: GPL-3.0-or-later
// The plain reader's own pieces on arbitrary text: DistinctWords must find
// exactly the sorted distinct lower-cased runs of letters before the first
// 0x1A, lower-case that part of the text in place and leave the rest alone,
// and take the runs in their own order, with their shared counts, exactly
// when they come strictly ascending; PackWords must give the entries
// PackEntry gives, word after word, and the index BuildIndex would build;
// PackWordsInOrder must give the same in one pass exactly then, and leave
// the entries alone otherwise; and always for the words listed in order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "referencemodel.h"
#include "udict.h"
#include "wordpack.h"
#include "wordsort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Original(reinterpret_cast<const char*>(Data), Size);
  std::string Bytes = Original;  // its own buffer, sized to the text
  const TDistinctWords Found = DistinctWords(Bytes);
  std::vector<std::string> Words;
  for (std::string_view W : Found) Words.emplace_back(W);
  FUZZ_CHECK(Words == reference::PlainWords(Original));

  const std::size_t Cut = reference::BeforeEndOfText(Original).size();
  for (std::size_t i = 0; i < Size; ++i)
    FUZZ_CHECK(Bytes[i] == (i < Cut ? reference::Lower(Original[i]) : Original[i]));

  std::vector<std::string> Runs(1);  // in the text's order, lower-cased
  for (std::size_t i = 0; i < Cut; ++i) {
    if (Bytes[i] >= 'a' && Bytes[i] <= 'z')
      Runs.back() += Bytes[i];
    else if (!Runs.back().empty())
      Runs.emplace_back();
  }
  if (Runs.back().empty()) Runs.pop_back();
  const bool Ascending =
      std::adjacent_find(Runs.begin(), Runs.end(), std::greater_equal<>()) == Runs.end();
  FUZZ_CHECK((Found.SharedCounts().size() == Found.size()) == Ascending);
  if (Ascending) {
    std::size_t Packed = 0;
    for (std::size_t i = 0; i < Words.size(); ++i) {
      const std::string& Prev = i ? Words[i - 1] : std::string();
      std::size_t n = 0;
      while (n < 15 && n < Prev.size() && n < Words[i].size() && Prev[n] == Words[i][n]) ++n;
      FUZZ_CHECK(Found.SharedCounts()[i] == n);
      Packed += 1 + Words[i].size() - n;
    }
    FUZZ_CHECK(Found.PackedSize() == Packed);
  }

  TEntryList Entries;
  const TLetterIndex Index = PackWords(Found, Bytes, Entries);
  FUZZ_CHECK(Entries.size() == Words.size());
  std::string Prev;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    FUZZ_CHECK(Entries[i] == PackEntry(Prev, Words[i], false, false, false));
    Prev = Words[i];
  }
  TDic Indexed;
  Indexed.Words.Assign(std::string(Entries.Bytes()));
  Indexed.BuildIndex();
  FUZZ_CHECK(Index.LetterStart == Indexed.LetterStart);
  FUZZ_CHECK(Index.MaxWordLen == Indexed.MaxWordLen);
  for (std::size_t i = 0; i <= Entries.size(); ++i)
    FUZZ_CHECK(Entries.OffsetOf(i) == Indexed.Words.OffsetOf(i));

  std::string Again = Original;
  TEntryList OnePass;
  TLetterIndex OnePassIndex;
  OnePassIndex.MaxWordLen = -1;
  FUZZ_CHECK(PackWordsInOrder(Again, OnePass, OnePassIndex) == Ascending);
  if (Ascending) {
    FUZZ_CHECK(OnePass.Bytes() == Entries.Bytes());
    FUZZ_CHECK(OnePass.size() == Entries.size());
    for (std::size_t i = 0; i <= OnePass.size(); ++i)
      FUZZ_CHECK(OnePass.OffsetOf(i) == Entries.OffsetOf(i));
    FUZZ_CHECK(OnePassIndex.LetterStart == Index.LetterStart);
    FUZZ_CHECK(OnePassIndex.MaxWordLen == Index.MaxWordLen);
  } else {
    FUZZ_CHECK(OnePass.size() == 0 && OnePassIndex.MaxWordLen == -1);
  }

  // The same words written out in order, one a line, as a program writes a
  // list, are always packed in one pass, to the same entries.
  std::string Listed;
  for (const std::string& Word : Words) Listed += Word + '\n';
  TEntryList FromList;
  TLetterIndex FromListIndex;
  FUZZ_CHECK(PackWordsInOrder(Listed, FromList, FromListIndex));
  FUZZ_CHECK(FromList.Bytes() == Entries.Bytes());
  for (std::size_t i = 0; i <= FromList.size(); ++i)
    FUZZ_CHECK(FromList.OffsetOf(i) == Entries.OffsetOf(i));
  FUZZ_CHECK(FromListIndex.LetterStart == Index.LetterStart);
  FUZZ_CHECK(FromListIndex.MaxWordLen == Index.MaxWordLen);
  return 0;
}
