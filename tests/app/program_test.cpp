// SPDX-License-Identifier: GPL-3.0-or-later
// The game started as a person would start it from a shell: what it prints,
// how it exits, and that it opens no window when it was asked only to
// print, could not understand its command line, or has no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "programrun.h"
#include "testdir.h"

namespace {

struct TRunCase {
  const char* Name;
  std::vector<std::string> Args;
  std::vector<std::string> Env;  // over a display-less environment
  int Exit;
  std::string OutHas;  // "" for nothing on standard output
  std::string ErrHas;  // "" for nothing on standard error; else one line
};

class Program : public ::testing::TestWithParam<TRunCase> {};

TEST_P(Program, ExitsWithoutAWindow) {
  const TRunCase& Case = GetParam();
  const TTempDir Home;
  std::vector<std::string> Env{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                               "HOME=" + Home.Path(), "XDG_DATA_HOME=" + Home.Path(),
                               "XDG_RUNTIME_DIR=" + Home.Path(),
                               // A window that opened after all would say so and quit.
                               "HANGMAN_EXIT_WHEN_SHOWN=1"};
  Env.insert(Env.end(), Case.Env.begin(), Case.Env.end());
  std::vector<std::string> Argv{HANGMAN_GAME};
  Argv.insert(Argv.end(), Case.Args.begin(), Case.Args.end());

  const TProgramRun Run = RunProgram(Argv, {.Env = Env, .Seconds = 20});
  EXPECT_EQ(Run.Signal, 0) << Run.Err;
  EXPECT_EQ(Run.Exit, Case.Exit) << Run.Err;
  EXPECT_EQ(Run.Out.find("shown with"), std::string::npos) << Run.Out;
  if (Case.OutHas.empty())
    EXPECT_EQ(Run.Out, "");
  else
    EXPECT_NE(Run.Out.find(Case.OutHas), std::string::npos) << Run.Out;
  if (Case.ErrHas.empty()) {
    EXPECT_EQ(Run.Err, "");
  } else {
    EXPECT_NE(Run.Err.find(Case.ErrHas), std::string::npos) << Run.Err;
    EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Run.Err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Program,
    ::testing::Values(
        TRunCase{"Help", {"--help"}, {}, 0, "--words <FILE>", ""},
        TRunCase{"Version", {"--version"}, {}, 0, "(Hangman)", ""},
        TRunCase{"UnknownOption", {"--colour"}, {"QT_QPA_PLATFORM=offscreen"}, 2, "", "'colour'"},
        TRunCase{"MissingArgument", {"--words"}, {"QT_QPA_PLATFORM=offscreen"}, 2, "", "--help"},
        TRunCase{"NoDisplay", {}, {}, 1, "", "no display"},
        TRunCase{"NoDisplayWithWords", {"--words", "/nonexistent"}, {}, 1, "", "no display"},
        TRunCase{"UnreachableDisplay",
                 {},
                 {"QT_QPA_PLATFORM=xcb", "DISPLAY=:987654"},
                 1,
                 "",
                 "DISPLAY=:987654"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
