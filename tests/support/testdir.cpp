// SPDX-License-Identifier: GPL-3.0-or-later
#include "testdir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  std::string Template = (fs::temp_directory_path() / "hangman-test.XXXXXX").string();
  if (!::mkdtemp(Template.data())) throw std::runtime_error("mkdtemp failed");
  Dir = Template;
}

TTempDir::~TTempDir() {
  std::error_code Ignored;
  // A test may have taken permissions away; give them back first.
  fs::permissions(Dir, fs::perms::owner_all, fs::perm_options::add, Ignored);
  for (auto It = fs::recursive_directory_iterator(Dir, Ignored);
       It != fs::recursive_directory_iterator(); It.increment(Ignored))
    fs::permissions(It->path(), fs::perms::owner_all, fs::perm_options::add, Ignored);
  fs::remove_all(Dir, Ignored);
}

std::string TTempDir::Write(const std::string& Name, std::string_view Bytes) const {
  const std::string Path = File(Name);
  WriteBytes(Path, Bytes);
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
  if (In.bad()) throw std::runtime_error("cannot read " + Path);
  return Buffer.str();
}

void WriteBytes(const std::string& Path, std::string_view Bytes) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  if (!Out.flush()) throw std::runtime_error("cannot write " + Path);
}

std::map<std::string, std::string> Snapshot(const fs::path& Root) {
  std::map<std::string, std::string> Out;
  for (const auto& Entry : fs::recursive_directory_iterator(Root)) {
    const std::string Name = fs::relative(Entry.path(), Root).string();
    if (Entry.is_directory())
      Out[Name + "/"] = "";
    else if (std::ifstream(Entry.path()).good())
      Out[Name] = ReadBytes(Entry.path().string());
    else
      Out[Name] = "<unreadable>";
  }
  return Out;
}
