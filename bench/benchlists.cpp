// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchlists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "udict.h"

std::vector<TWordList> TakeListArguments(int& argc, char** argv) {
  constexpr std::string_view Prefix = "--list=";
  std::vector<TWordList> Lists;
  int Kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view Arg = argv[i];
    if (!Arg.starts_with(Prefix)) {
      argv[Kept++] = argv[i];
      continue;
    }
    const std::string_view Value = Arg.substr(Prefix.size());
    const auto First = Value.find(':');
    const auto Second = First == std::string_view::npos ? First : Value.find(':', First + 1);
    if (Second == std::string_view::npos)
      throw std::invalid_argument("expected --list=NAME:PLAIN:PACKED, got " + std::string(Arg));
    Lists.push_back({std::string(Value.substr(0, First)),
                     std::string(Value.substr(First + 1, Second - First - 1)),
                     std::string(Value.substr(Second + 1))});
  }
  argc = Kept;
  argv[argc] = nullptr;
  return Lists;
}

TRawBytes RawRead(const std::string& FileName) {
  const int Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) throw std::runtime_error("cannot open " + FileName + ": " + std::strerror(errno));
  struct stat St {};
  ::fstat(Fd, &St);
  TRawBytes Bytes;
  const auto Size = static_cast<std::size_t>(St.st_size);
  Bytes.Data.reset(new char[Size]);
  while (Bytes.Size < Size) {
    const ssize_t Got = ::read(Fd, Bytes.Data.get() + Bytes.Size, Size - Bytes.Size);
    if (Got < 0 && errno == EINTR) continue;
    if (Got <= 0) break;
    Bytes.Size += static_cast<std::size_t>(Got);
  }
  ::close(Fd);
  return Bytes;
}

std::vector<std::string> AllWords(TDic& Dic) {
  std::vector<std::string> Words;
  Words.reserve(Dic.Words.size());
  Dic.SetRange('a', 1, 'z', 255);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10)) Words.push_back(Word);
  return Words;
}

std::vector<std::string> LookupProbes(TDic& Dic, std::size_t Count) {
  const std::vector<std::string> Words = AllWords(Dic);
  std::vector<std::string> Probes;
  if (Words.empty()) return Probes;
  const std::unordered_set<std::string_view> Held(Words.begin(), Words.end());
  const std::size_t Half = Count / 2;
  const std::size_t Step = std::max<std::size_t>(1, Words.size() / Half);
  for (std::size_t i = 0; Probes.size() < Half; i = (i + Step) % Words.size())
    Probes.push_back(Words[i]);
  std::size_t Attempts = 0;
  for (std::size_t i = Step / 2; Probes.size() < Count && Attempts < 4 * Count;
       i = (i + Step + 1) % Words.size(), ++Attempts) {
    std::string Absent = Words[i];
    for (int Tries = 0; Tries < 26 && Held.count(Absent); ++Tries)
      Absent.back() = static_cast<char>('a' + (Absent.back() - 'a' + 1) % 26);
    if (!Held.count(Absent)) Probes.push_back(Absent);
  }
  std::shuffle(Probes.begin(), Probes.end(), std::mt19937(12345));
  return Probes;
}

std::vector<std::string> PrefixedProbes(TDic& Dic) {
  const std::vector<std::string> Words = AllWords(Dic);
  const std::unordered_set<std::string_view> Held(Words.begin(), Words.end());
  std::vector<std::string> Probes;
  std::mt19937 Random(2024);
  std::uniform_int_distribution<int> Letter('a', 'z'), Extra(1, 3);
  for (std::size_t i = 0; i < Words.size(); i += 10) Probes.push_back(Words[i]);
  const std::size_t Present = Probes.size();
  for (std::size_t k = 0; k < Present; ++k) {
    std::string Absent;
    do {
      Absent = Probes[k];
      for (int n = Extra(Random); n > 0; --n) Absent.push_back(static_cast<char>(Letter(Random)));
    } while (Held.count(Absent));
    Probes.push_back(std::move(Absent));
  }
  std::shuffle(Probes.begin(), Probes.end(), std::mt19937(12345));
  return Probes;
}

std::vector<std::size_t> BlockSizes(TDic& Dic) {
  if (Dic.IndexDirty) Dic.BuildIndex();
  std::vector<std::size_t> Sizes;
  for (int c = 0; c < 26; ++c) {
    const int Size = Dic.LetterStart[c + 1] - Dic.LetterStart[c];
    if (Size > 0) Sizes.push_back(static_cast<std::size_t>(Size));
  }
  return Sizes;
}
