// SPDX-License-Identifier: GPL-3.0-or-later
// CutWord on arbitrary lines: it must end, every word must be a non-empty
// run of 'a'..'z', and the words must be exactly the line's runs of letters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "referencemodel.h"
#include "udict.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Original(reinterpret_cast<const char*>(Data), Size);
  std::string Line = Original;
  std::string Word = "stale";
  std::vector<std::string> Words;
  // Each call takes at least one character off, or empties the line.
  for (std::size_t Calls = 0; !Line.empty(); ++Calls) {
    FUZZ_CHECK(Calls <= Original.size() + 1);
    const std::size_t Before = Line.size();
    CutWord(Line, Word);
    if (Word.empty()) {
      FUZZ_CHECK(Line.empty());
      break;
    }
    FUZZ_CHECK(Line.size() < Before);
    for (char c : Word) FUZZ_CHECK(reference::IsLower(c));
    Words.push_back(Word);
  }
  CutWord(Line, Word);
  FUZZ_CHECK(Line.empty() && Word.empty());
  FUZZ_CHECK(Words == reference::RunsOfLetters(Original));
  return 0;
}
