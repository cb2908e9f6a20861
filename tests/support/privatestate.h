// SPDX-License-Identifier: GPL-3.0-or-later
// A test program that writes files in place gets a state folder of its own,
// where a save keeps old words, so that a run outside CTest, which sets one
// in the build folder, never writes into the home folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

class TPrivateState : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* Was = std::getenv("XDG_STATE_HOME")) Saved = Was;
    std::string Template =
        std::filesystem::temp_directory_path().string() + "/hangman-state.XXXXXX";
    if (::mkdtemp(Template.data())) {
      Folder = Template;
      ::setenv("XDG_STATE_HOME", Folder.c_str(), 1);
    }
  }
  void TearDown() override {
    if (!Folder.empty()) std::filesystem::remove_all(Folder);
    if (Saved.empty()) {
      ::unsetenv("XDG_STATE_HOME");
    } else {
      ::setenv("XDG_STATE_HOME", Saved.c_str(), 1);
    }
  }

 private:
  std::string Folder, Saved;
};

inline ::testing::Environment* const PrivateState =
    ::testing::AddGlobalTestEnvironment(new TPrivateState);
