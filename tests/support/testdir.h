// SPDX-License-Identifier: GPL-3.0-or-later
// A private temporary folder for a test's files, and whole files in and out.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes, even where a test took permissions
// away.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return Dir; }
  std::string File(const std::string& Name) const { return Dir + "/" + Name; }
  std::string operator/(const std::string& Name) const { return File(Name); }
  // Writes Bytes to Name in the folder and returns the file's full path.
  std::string Write(const std::string& Name, std::string_view Bytes) const;
  // The names in the folder, sorted (hidden ones too).
  std::vector<std::string> Names() const;

 private:
  std::string Dir;
};

// Throw std::runtime_error when the file cannot be read or written whole.
std::string ReadBytes(const std::string& Path);
void WriteBytes(const std::string& Path, std::string_view Bytes);

// Every entry under Root, folders marked with a trailing '/', files with
// their bytes: two snapshots compare equal when nothing was created, removed
// or changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& Root);
