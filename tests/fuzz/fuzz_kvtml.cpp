// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary readers on arbitrary bytes: a KVTML document, well-formed
// or not, with entities of any depth and entries of any size, never brings
// an empty or absurdly long word or hint, its title alone reads as the
// whole document's title, and a document read whole is recognised as one;
// the same bytes read as a word-tab-hint list give words that are each
// one line and not blank.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "hintlist.h"
#include "kvtml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  const auto Read = ReadKvtml(Bytes);
  const QString Title = ReadKvtmlTitle(Bytes);
  if (Read) {
    FUZZ_CHECK(LooksLikeKvtml(Bytes));
    for (const TLexEntry& Entry : Read->Entries) {
      FUZZ_CHECK(!Entry.Text.isEmpty() && Entry.Text.size() <= KvtmlLongestText);
      FUZZ_CHECK(Entry.Hint.size() <= KvtmlLongestHint + 1);
      FUZZ_CHECK(!Entry.Text.contains(u'\n') && !Entry.Hint.contains(u'\n'));
    }
    if (!Title.isEmpty()) FUZZ_CHECK(Title == Read->Title);
  } else {
    FUZZ_CHECK(!Read.error().isEmpty());
  }

  if (const auto List = ReadHintList(Bytes)) {
    for (const TLexEntry& Entry : *List) {
      FUZZ_CHECK(!Entry.Text.isEmpty() && Entry.Text.trimmed() == Entry.Text);
      FUZZ_CHECK(!Entry.Text.contains(u'\n') && !Entry.Hint.contains(u'\n'));
    }
    FUZZ_CHECK(LooksLikeHintList(Bytes) ==
               (!List->empty() && std::ranges::none_of(*List, [](const TLexEntry& E) {
                 return E.Text.contains(u' ');
               })));
  }
  return 0;
}
