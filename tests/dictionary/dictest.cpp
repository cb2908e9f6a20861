#include "dictest.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  std::string Template = (fs::temp_directory_path() / "dictest.XXXXXX").string();
  if (!::mkdtemp(Template.data())) throw std::runtime_error("mkdtemp failed");
  Dir = Template;
}

TTempDir::~TTempDir() {
  std::error_code Ignored;
  fs::permissions(Dir, fs::perms::owner_all, fs::perm_options::add, Ignored);
  fs::remove_all(Dir, Ignored);
}

std::string TTempDir::Write(const std::string& Name, const std::string& Bytes) const {
  const std::string Path = File(Name);
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  if (!Out.flush()) throw std::runtime_error("cannot write " + Path);
  return Path;
}

std::vector<std::string> TTempDir::Names() const {
  std::vector<std::string> Result;
  for (const auto& Entry : fs::directory_iterator(Dir))
    Result.push_back(Entry.path().filename().string());
  std::sort(Result.begin(), Result.end());
  return Result;
}

std::string ReadBytes(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  if (!In) throw std::runtime_error("cannot read " + Path);
  std::ostringstream Buffer;
  Buffer << In.rdbuf();
  return Buffer.str();
}

namespace {

void ParseItem(const std::string& Item, std::string& Word, bool& Flag40, bool& Flag20,
               bool& Flag10) {
  Word = WordOf(Item);
  Flag40 = Item.find("/40") != std::string::npos;
  Flag20 = Item.find("/20") != std::string::npos;
  Flag10 = Item.find("/10") != std::string::npos;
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
