// SPDX-License-Identifier: GPL-3.0-or-later
// The game reads the words beside its executable whatever that folder is
// called: a copy of the game is started from a folder whose name holds a
// byte that is not UTF-8, with a word list of its own beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

class GameFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(GameFolder, WordsBesideTheExecutableAreRead) {
  std::string Template = (fs::temp_directory_path() / "hangman-folder-XXXXXX").string();
  ASSERT_NE(::mkdtemp(Template.data()), nullptr);
  const fs::path Root = Template;
  const fs::path Folder = Root / GetParam();
  fs::create_directory(Folder);
  fs::copy_file(HANGMAN_GAME, Folder / "hangman");
  std::ofstream(Folder / "HangmanWords.txt") << "cat dog zoo\n";
  const fs::path Out = Root / "out";

  std::string Program = (Folder / "hangman").string();
  char* Argv[] = {Program.data(), nullptr};
  const pid_t Child = ::fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    // Started from elsewhere, so that no relative path finds the words; a
    // message box would wait for a person, so the alarm ends a stuck run.
    if (::chdir(Root.c_str()) != 0) ::_exit(126);
    const int Fd = ::open(Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (Fd < 0 || ::dup2(Fd, 1) < 0) ::_exit(126);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HANGMAN_EXIT_WHEN_SHOWN", "1", 1);
    ::alarm(20);
    ::execve(Argv[0], Argv, environ);
    ::_exit(127);
  }
  int Status = 0;
  ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
  const std::string Printed = ReadFile(Out);
  std::error_code Ignored;
  fs::remove_all(Root, Ignored);
  ASSERT_TRUE(WIFEXITED(Status)) << "ended by signal " << WTERMSIG(Status)
                                 << " (an alarm: a message box waited)";
  EXPECT_NE(Printed.find("shown with 3 words"), std::string::npos) << Printed;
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
