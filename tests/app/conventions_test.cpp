// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs, tricky-hangman and hangman-dict, started as a shell starts
// them, answer the same command lines the same way: --help and -h, --version
// and -V (name, version, copyright and licence), a wrong option named as
// typed, and an argument beside --help or --version, each refusal one line
// in one style with exit status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programrun.h"
#include "testdir.h"

namespace {

struct TProgram {
  const char* Name;  // as the messages name it
  const char* Path;
};

const TProgram Programs[] = {{"tricky-hangman", HANGMAN_GAME}, {"hangman-dict", HANGMAN_DICT_TOOL}};

struct TConventionCase {
  const char* Name;
  std::vector<std::string> Args;
  int Exit;
  std::string OutStart;  // "%" is the program's name; "" for no output
  std::string Err;       // the whole of stderr, "%" the program's name
};

std::string Named(std::string Text, const std::string& Program) {
  for (std::size_t At; (At = Text.find('%')) != std::string::npos;) Text.replace(At, 1, Program);
  return Text;
}

const std::string Notice =
    "Copyright (C) 2026 The Hangman developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
const std::string Version = "% (Hangman) " HANGMAN_VERSION "\n" + Notice;
const std::string Try = "; try '% --help' for more information\n";

class Conventions : public ::testing::TestWithParam<std::tuple<TProgram, TConventionCase>> {};

TEST_P(Conventions, AnswerAlike) {
  const auto& [Program, Case] = GetParam();
  const TTempDir Home;
  std::vector<std::string> Argv{Program.Path};
  Argv.insert(Argv.end(), Case.Args.begin(), Case.Args.end());
  // No display, so that a window opened by mistake cannot stay open.
  const TProgramRun Run =
      RunProgram(Argv, {.Env = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                "HOME=" + Home.Path(), "XDG_RUNTIME_DIR=" + Home.Path()},
                        .Seconds = 20});
  EXPECT_EQ(Run.Exit, Case.Exit) << Run.Err;
  const std::string OutStart = Named(Case.OutStart, Program.Name);
  if (OutStart.empty())
    EXPECT_EQ(Run.Out, "");
  else
    EXPECT_EQ(Run.Out.substr(0, OutStart.size()), OutStart) << Run.Out;
  EXPECT_EQ(Run.Err, Named(Case.Err, Program.Name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Conventions,
    ::testing::Combine(
        ::testing::ValuesIn(Programs),
        ::testing::Values(
            TConventionCase{"Help", {"--help"}, 0, "Usage: %", ""},
            TConventionCase{"HelpShort", {"-h"}, 0, "Usage: %", ""},
            TConventionCase{"Version", {"--version"}, 0, Version, ""},
            TConventionCase{"VersionShort", {"-V"}, 0, Version, ""},
            TConventionCase{
                "UnknownOption", {"--bogus"}, 2, "", "%: unrecognized option '--bogus'" + Try},
            TConventionCase{"UnknownOptionWithValue",
                            {"--bogus=1"},
                            2,
                            "",
                            "%: unrecognized option '--bogus=1'" + Try},
            TConventionCase{"UnknownShortOption", {"-q"}, 2, "", "%: invalid option -- 'q'" + Try},
            TConventionCase{"LowerV", {"-v"}, 2, "", "%: invalid option -- 'v'" + Try},
            TConventionCase{"HelpWithOperand",
                            {"--help", "extra"},
                            2,
                            "",
                            "%: --help takes no other arguments" + Try},
            TConventionCase{"VersionWithOperand",
                            {"--version", "extra"},
                            2,
                            "",
                            "%: --version takes no other arguments" + Try},
            TConventionCase{"OperandWithVersion",
                            {"extra", "-V"},
                            2,
                            "",
                            "%: --version takes no other arguments" + Try},
            TConventionCase{"VersionTwice",
                            {"--version", "--version"},
                            2,
                            "",
                            "%: --version takes no other arguments" + Try})),
    [](const auto& Info) {
      std::string Name = std::get<1>(Info.param).Name;
      Name += std::get<0>(Info.param).Name[0] == 't' ? "_Game" : "_Tool";
      return Name;
    });

}  // namespace
