// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a scratch folder for the files they write, a
// dictionary UI that records what it is told, and the checks that every
// successfully loaded dictionary must pass.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "packedformat.h"
#include "recordingui.h"
#include "udict.h"

// Aborts, so that libFuzzer keeps the input, when a property fails.
#define FUZZ_CHECK(Cond)                                                            \
  do {                                                                              \
    if (!(Cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #Cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

namespace fuzz {

// A folder of this process's own, under $TMPDIR when set, else in memory in
// /dev/shm when it exists; removed at exit. The path is never destroyed, so
// that the clean-up at exit can still use it.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path* const Dir = [] {
    const char* Tmp = std::getenv("TMPDIR");
    const std::string Base = Tmp && *Tmp                                 ? Tmp
                             : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                         : "/tmp";
    std::string Template = Base + "/hangman-fuzz-XXXXXX";
    FUZZ_CHECK(::mkdtemp(Template.data()) != nullptr);
    std::atexit([] {
      std::error_code Ignored;
      std::filesystem::remove_all(ScratchDir(), Ignored);
    });
    return new std::filesystem::path(Template);
  }();
  return *Dir;
}

inline std::string ScratchFile(const std::string& Name) { return (ScratchDir() / Name).string(); }

inline void WriteFile(const std::string& Path, std::string_view Bytes) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  FUZZ_CHECK(Out.good());
}

inline std::string ReadFile(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  FUZZ_CHECK(In.good());
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

inline unsigned FlagBits(bool Flag40, bool Flag20, bool Flag10) {
  return (Flag40 ? PackedFormat::Bit40 : 0u) | (Flag20 ? PackedFormat::Bit20 : 0u) |
         (Flag10 ? PackedFormat::Bit10 : 0u);
}

struct TListing {
  std::vector<std::string> Words;
  std::vector<unsigned> Flags;
};

// Every word of the dictionary with its flags, by a full iteration.
inline TListing ListAll(TDic& Dic) {
  TListing Out;
  Dic.SetRange('a', 0, 'z', 255);
  std::string Word;
  bool F40, F20, F10;
  while (Dic.NextWord(Word, F40, F20, F10)) {
    Out.Words.push_back(Word);
    Out.Flags.push_back(FlagBits(F40, F20, F10));
    FUZZ_CHECK(Out.Words.size() <= Dic.Words.size());  // the iteration ends
  }
  FUZZ_CHECK(!Dic.NextWord(Word, F40, F20, F10));  // and stays ended
  return Out;
}

// Words strictly ascending, a..z only, not empty; the index and MaxWordLen
// agree with them.
inline void CheckInvariants(const TDic& Dic, const TListing& All) {
  FUZZ_CHECK(All.Words.size() == Dic.Words.size());
  FUZZ_CHECK(!Dic.IndexDirty);
  std::size_t Longest = 0;
  for (std::size_t i = 0; i < All.Words.size(); ++i) {
    const std::string& W = All.Words[i];
    FUZZ_CHECK(!W.empty());
    FUZZ_CHECK(std::all_of(W.begin(), W.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    FUZZ_CHECK(i == 0 || All.Words[i - 1] < W);
    Longest = std::max(Longest, W.size());
  }
  FUZZ_CHECK(static_cast<std::size_t>(Dic.MaxWordLen) == Longest);
  // Entry i reached directly, not by the iteration, gives word i.
  std::string Prev;
  for (std::size_t i = 0; i < All.Words.size(); ++i) {
    const std::string Entry(Dic.Words[i]);
    FUZZ_CHECK(!Entry.empty() && PackedFormat::IsHead(Entry[0]));
    bool F40, F20, F10;
    FUZZ_CHECK(UnpackEntry(Prev, Entry, F40, F20, F10) == All.Words[i]);
    FUZZ_CHECK(FlagBits(F40, F20, F10) == All.Flags[i]);
    Prev = All.Words[i];
  }
  for (int Slot = 0; Slot < 27; ++Slot) {
    const auto First = std::find_if(All.Words.begin(), All.Words.end(),
                                    [&](const std::string& W) { return W[0] - 'a' >= Slot; });
    FUZZ_CHECK(Dic.LetterStart[Slot] == First - All.Words.begin());
  }
}

inline std::uint64_t Hash(std::string_view Bytes) {
  std::uint64_t H = 1469598103934665603u;
  for (char c : Bytes) H = (H ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return H;
}

// Look-ups of words held and not held, and a selection of a range chosen from
// Seed, all checked against the full listing.
inline void CheckServices(TDic& Dic, const TListing& All, std::uint64_t Seed) {
  const auto Holds = [&](const std::string& W) {
    return std::binary_search(All.Words.begin(), All.Words.end(), W);
  };
  bool F40, F20, F10;
  FUZZ_CHECK(!Dic.Lookup("", F40, F20, F10));
  FUZZ_CHECK(!Dic.Lookup("a-b", F40, F20, F10));
  const std::size_t N = All.Words.size();
  const std::size_t Step = std::max<std::size_t>(1, N / 6);
  for (std::size_t i = 0; i < N; i += Step) {
    std::string W = All.Words[i];
    Dic.SetRange('c', 2, 'x', 9);
    FUZZ_CHECK(Dic.Lookup(W, F40, F20, F10));
    FUZZ_CHECK(FlagBits(F40, F20, F10) == All.Flags[i]);
    // Lookup restores the range it found.
    FUZZ_CHECK(Dic.FirstLetter == 'c' && Dic.MinLen == 2 && Dic.LastLetter == 'x' &&
               Dic.MaxLen == 9);
    std::string Upper = W;
    for (char& c : Upper) c = static_cast<char>(c - 'a' + 'A');
    FUZZ_CHECK(Dic.Lookup(Upper, F40, F20, F10));
    for (std::string Near :
         {W + "a", W + "z", W.substr(0, W.size() - 1), std::string(W.size(), 'z')})
      FUZZ_CHECK(Dic.Lookup(Near, F40, F20, F10) == (!Near.empty() && Holds(Near)));
  }

  const char First = static_cast<char>('a' + Seed % 26);
  const char Last = static_cast<char>('a' + (Seed >> 8) % 26);
  const auto MinLen = static_cast<std::uint8_t>((Seed >> 16) % 8);
  const auto MaxLen = static_cast<std::uint8_t>((Seed >> 24) % 4 == 0 ? 255 : (Seed >> 32) % 16);
  std::vector<std::string> Expected;
  for (const std::string& W : All.Words)
    if (W[0] >= First && W[0] <= Last && W.size() >= MinLen &&
        (W.size() <= MaxLen || MaxLen == 255))
      Expected.push_back(W);
  Dic.SetRange(First, MinLen, Last, MaxLen);
  const int Count = Dic.SelectRange();
  FUZZ_CHECK(Count >= 0 && static_cast<std::size_t>(Count) == Expected.size());
  std::string Word;
  for (int i = 0; i < Count; ++i) {
    FUZZ_CHECK(Dic.GetSelected(i, Word));
    FUZZ_CHECK(Word == Expected[static_cast<std::size_t>(i)]);
  }
  FUZZ_CHECK(!Dic.GetSelected(Count, Word) && Word.empty());
  FUZZ_CHECK(!Dic.NextWord(Word, F40, F20, F10));
}

// An empty dictionary still answers: nothing found, nothing selected.
inline void CheckEmptyAndUsable(TDic& Dic) {
  FUZZ_CHECK(Dic.Words.empty());
  const TListing All = ListAll(Dic);
  FUZZ_CHECK(All.Words.empty());
  CheckInvariants(Dic, All);
  CheckServices(Dic, All, 0);
  bool F40, F20, F10;
  FUZZ_CHECK(!Dic.Lookup("a", F40, F20, F10));
}

}  // namespace fuzz
