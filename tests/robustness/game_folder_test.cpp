// SPDX-License-Identifier: GPL-3.0-or-later
// The game reads the words beside its executable whatever that folder is
// called: a copy of the game is started from a folder whose name holds a
// byte that is not UTF-8, with a word list of its own beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "programrun.h"
#include "testdir.h"

namespace {

namespace fs = std::filesystem;

class GameFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(GameFolder, WordsBesideTheExecutableAreRead) {
  const TTempDir Root;
  const fs::path Folder = Root / GetParam();
  fs::create_directory(Folder);
  fs::copy_file(HANGMAN_GAME, Folder / "tricky-hangman");
  WriteBytes((Folder / "HangmanWords.txt").string(), "cat dog zoo\n");

  // Started from elsewhere, so that no relative path finds the words; a
  // message box would wait for a person, so the alarm ends a stuck run.
  const TProgramRun Run =
      RunProgram({(Folder / "tricky-hangman").string()},
                 {.Folder = Root.Path(),
                  // A home of its own: no player's list takes the place of the words.
                  .Env = {"QT_QPA_PLATFORM=offscreen", "HANGMAN_EXIT_WHEN_SHOWN=1",
                          "HOME=" + Root.Path(), "XDG_DATA_HOME"},
                  .Seconds = 20});
  ASSERT_NE(Run.Exit, -1) << "ended by signal " << Run.Signal
                          << " (an alarm: a message box waited)\n"
                          << Run.Err;
  EXPECT_NE(Run.Out.find("shown with 3 words"), std::string::npos) << Run.Out << Run.Err;
}

INSTANTIATE_TEST_SUITE_P(Names, GameFolder,
                         ::testing::Values("plain",
                                           "bad\xff"
                                           "byte",
                                           "new\nline"),
                         [](const auto& Info) {
                           const std::string Name = Info.param;
                           return Name == "plain"     ? std::string("Plain")
                                  : Name[3] == '\xff' ? std::string("NotUtf8")
                                                      : std::string("NewLine");
                         });

}  // namespace
