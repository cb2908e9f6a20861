// SPDX-License-Identifier: GPL-3.0-or-later
// The plain reader's own pieces on arbitrary text: DistinctWords must find
// exactly the sorted distinct lower-cased runs of letters before the first
// 0x1A, lower-case that part of the text in place and leave the rest alone;
// PackWords must give the entries PackEntry gives, word after word.
#include <cstddef>
#include <cstdint>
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

  TEntryList Entries;
  PackWords(Found, Bytes, Entries);
  FUZZ_CHECK(Entries.size() == Words.size());
  std::string Prev;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    FUZZ_CHECK(Entries[i] == PackEntry(Prev, Words[i], false, false, false));
    Prev = Words[i];
  }
  return 0;
}
