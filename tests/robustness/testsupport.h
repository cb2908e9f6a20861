// Small helpers for the robustness tests: a temporary folder per test, whole
// files in and out, a dictionary UI that records what it is told, and the
// words and flags a dictionary yields.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "udict.h"

namespace robust {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end of the test.
class TTempDir {
 public:
  TTempDir() {
    std::string Template = (fs::temp_directory_path() / "hangman-robust-XXXXXX").string();
    if (::mkdtemp(Template.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Path = Template;
  }
  ~TTempDir() {
    std::error_code Ignored;
    // A test may have taken permissions away; give them back first.
    for (auto It = fs::recursive_directory_iterator(Path, Ignored);
         It != fs::recursive_directory_iterator(); It.increment(Ignored))
      fs::permissions(It->path(), fs::perms::owner_all, fs::perm_options::add, Ignored);
    fs::remove_all(Path, Ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  std::string operator/(const std::string& Name) const { return (Path / Name).string(); }
  fs::path Path;
};

inline void WriteFile(const std::string& Path, std::string_view Bytes) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  if (!Out) throw std::runtime_error("cannot write " + Path);
}

inline std::string ReadFile(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary | std::ios::ate);
  if (!In) throw std::runtime_error("cannot read " + Path);
  std::string Bytes(static_cast<std::size_t>(In.tellg()), '\0');
  In.seekg(0);
  In.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  if (!In) throw std::runtime_error("cannot read " + Path);
  return Bytes;
}

// Every entry under Root, folders marked, files with their bytes: two
// snapshots compare equal when nothing was created, removed or changed.
inline std::map<std::string, std::string> Snapshot(const fs::path& Root) {
  std::map<std::string, std::string> Out;
  for (const auto& Entry : fs::recursive_directory_iterator(Root)) {
    const std::string Name = fs::relative(Entry.path(), Root).string();
    if (Entry.is_directory())
      Out[Name + "/"] = "";
    else if (std::ifstream(Entry.path()).good())
      Out[Name] = ReadFile(Entry.path().string());
    else
      Out[Name] = "<unreadable>";
  }
  return Out;
}

// Records messages; answers the overwrite question with Overwrite.
struct TRecordingUI : TDicUI {
  explicit TRecordingUI(bool Overwrite_ = true) : Overwrite(Overwrite_) {}
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  bool Overwrite;
  void ShowMessage(const std::string& Text) override { Messages.push_back(Text); }
  bool ConfirmYesNo(const std::string& Text) override {
    Questions.push_back(Text);
    return Overwrite;
  }
  TAnswer AskYesNoCancel(const std::string& Text) override {
    Questions.push_back(Text);
    return TAnswer::No;
  }
  std::string ChooseFile() override { return {}; }
};

struct TListing {
  std::vector<std::string> Words;
  std::vector<unsigned> Flags;  // 0x40, 0x20, 0x10 as in the head byte
};

inline TListing ListAll(TDic& Dic) {
  TListing Out;
  Dic.SetRange('a', 0, 'z', 255);
  std::string Word;
  bool F40, F20, F10;
  while (Dic.NextWord(Word, F40, F20, F10)) {
    Out.Words.push_back(Word);
    Out.Flags.push_back((F40 ? 0x40u : 0u) | (F20 ? 0x20u : 0u) | (F10 ? 0x10u : 0u));
  }
  return Out;
}

}  // namespace robust
