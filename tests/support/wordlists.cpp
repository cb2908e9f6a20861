// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists.h"

#include <stdexcept>

#include "packedformat.h"

namespace {

void ParseItem(const std::string& Item, std::string& Word, bool& Flag40, bool& Flag20,
               bool& Flag10) {
  Word = WordOf(Item);
  const unsigned Flags = FlagsOf(Item);
  Flag40 = Flags & PackedFormat::Bit40;
  Flag20 = Flags & PackedFormat::Bit20;
  Flag10 = Flags & PackedFormat::Bit10;
}

std::string ItemOf(const std::string& Word, bool Flag40, bool Flag20, bool Flag10) {
  std::string Item = Word;
  if (Flag40) Item += "/40";
  if (Flag20) Item += "/20";
  if (Flag10) Item += "/10";
  return Item;
}

}  // namespace

std::string WordOf(const std::string& Item) { return Item.substr(0, Item.find('/')); }

std::vector<std::string> WordsOf(const TWordList& Items) {
  std::vector<std::string> Words;
  for (const std::string& Item : Items) Words.push_back(WordOf(Item));
  return Words;
}

unsigned FlagsOf(const std::string& Item) {
  unsigned Flags = 0;
  if (Item.find("/40") != std::string::npos) Flags |= PackedFormat::Bit40;
  if (Item.find("/20") != std::string::npos) Flags |= PackedFormat::Bit20;
  if (Item.find("/10") != std::string::npos) Flags |= PackedFormat::Bit10;
  return Flags;
}

std::string PackedFile(const TWordList& List) {
  std::string Bytes, Prev, Word;
  bool Flag40, Flag20, Flag10;
  for (const std::string& Item : List) {
    ParseItem(Item, Word, Flag40, Flag20, Flag10);
    Bytes += PackEntry(Prev, Word, Flag40, Flag20, Flag10) + "\r\n";
    Prev = Word;
  }
  return Bytes;
}

std::string PlainFile(const TWordList& List) {
  std::string Bytes;
  for (const std::string& Item : List) Bytes += WordOf(Item) + "\n";
  return Bytes;
}

void Fill(TDic& Dic, const TWordList& List) {
  Dic.Words.clear();
  std::string Prev, Word;
  bool Flag40, Flag20, Flag10;
  for (const std::string& Item : List) {
    ParseItem(Item, Word, Flag40, Flag20, Flag10);
    if (!Prev.empty() && !(Prev < Word)) throw std::invalid_argument("not in order: " + Word);
    Dic.Words.push_back(PackEntry(Prev, Word, Flag40, Flag20, Flag10));
    Prev = Word;
  }
  Dic.BuildIndex();
}

TWordList RemainingWords(TDic& Dic) {
  TWordList Result;
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10))
    Result.push_back(ItemOf(Word, Flag40, Flag20, Flag10));
  return Result;
}

TWordList AllWords(TDic& Dic) {
  Dic.SetRange('a', 0, 'z', 255);
  return RemainingWords(Dic);
}
