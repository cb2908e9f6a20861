// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of hangman-dict: which command, its operands and its
// options, checked against what each command accepts.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The command line is wrong; the message says how, in one line.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TDictCommandLine {
  // --help or -h before "--", or the help command: print the usage (of
  // HelpTopic alone, when it names a command) and do nothing else.
  bool Help = false;
  std::string HelpTopic;
  bool Version = false;  // --version alone: print the version only
  std::string Command;
  std::vector<std::string> Operands;  // files first, then words
  bool Force = false;
  bool Verbose = false;  // words: name the words each rule drops
  char FirstLetter = 'a';
  char LastLetter = 'z';
  std::uint8_t MinLen = 1;
  std::uint8_t MaxLen = 255;  // 255 also admits longer words
  // Flags to set and to clear, as the bits 0x40, 0x20, 0x10 of a head byte.
  unsigned SetFlags = 0;
  unsigned ClearFlags = 0;
  // guess: the letters known to be absent, and the seed of its tie-breaks.
  std::string Missed;
  bool Seeded = false;
  std::uint32_t Seed = 0;
  // guess and solve: the game is lost at this miss.
  int Mistakes = 8;
  std::string Language;  // categories: the language, else the system's
};

// Throws EUsageError for an unknown command or option, a bad option value,
// or the wrong number of operands. "--" ends the options: every argument
// after it is an operand.
TDictCommandLine ParseCommandLine(const std::vector<std::string>& Args);
