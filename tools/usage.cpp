// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage.h"

#include <array>

namespace {

struct TCommandUsage {
  std::string_view Name;
  std::string_view Synopsis;  // after "hangman-dict "
  std::string_view Text;      // lines indented by six spaces
};

constexpr std::array<TCommandUsage, 11> Commands{{
    {"convert", "convert IN OUT [--force]",
     "      Load IN (plain text or packed) and save it as OUT: packed, or one\n"
     "      word a line when OUT ends in .ext.\n"},
    {"lookup", "lookup FILE WORD...",
     "      Print 'WORD: found' (with its flags) or 'WORD: not found'.\n"},
    {"list", "list FILE [--letters FIRST-LAST] [--lengths MIN-MAX]",
     "      Print the words beginning with FIRST to LAST (default a-z) whose\n"
     "      length is MIN to MAX (default 1-255; 255 also admits longer words).\n"},
    {"flag", "flag IN OUT [--set F]... [--clear F]... [--force] WORD...",
     "      Save IN as the packed OUT with the flag F (40, 20 or 10) of each\n"
     "      WORD set or cleared. Every WORD must be in IN.\n"},
    {"stats", "stats FILE",
     "      Print the number of words, the longest word, the words per first\n"
     "      letter and the bytes the list takes in memory.\n"},
    {"guess", "guess FILE PATTERN [--missed LETTERS] [--seed N] [--mistakes M]",
     "      Print the letter the computer would guess next in a word that reads\n"
     "      PATTERN so far ('_' for each open letter, as in c_w) and holds none\n"
     "      of LETTERS, the game lost at the M-th miss (default 8); ties are\n"
     "      drawn at random, or by the seed N.\n"},
    {"solve", "solve FILE LENGTH [--mistakes M] [--seed N]",
     "      Print how many of the words of LENGTH letters the computer wins,\n"
     "      the game lost at the M-th miss (default 8), and how many the best\n"
     "      play wins where the exhaustive search finishes.\n"},
    {"words", "words IN... OUT [--verbose] [--force]",
     "      Make a game list OUT, one word a line, from the word lists IN, read in\n"
     "      any spelling with accented letters folded to a-z: the lower-case\n"
     "      words of 3 to 10 letters, less slurs and obscenities, Roman numerals,\n"
     "      strings without a vowel, abbreviations, and sexual, scatological and\n"
     "      drug words. Prints the words kept and how many each rule dropped;\n"
     "      --verbose names them, one a line.\n"},
    {"meaning", "meaning WORD",
     "      Print WordNet's definitions of WORD, one a line, most common first;\n"
     "      inflected forms (dogs, running) find those of their base words.\n"},
    {"categories", "categories [--language CODE]",
     "      Print the categories the game offers in the language CODE (else the\n"
     "      system's), one a line: the name, a tab and its number of words.\n"},
    {"help", "help [COMMAND]", "      Print this text, or the usage of COMMAND alone.\n"},
}};

constexpr std::string_view Footer =
    "\n"
    "Options may come anywhere after COMMAND; \"--\" ends them, so that a file\n"
    "or a word beginning with \"-\" can follow. An existing OUT is replaced\n"
    "only with --force, a directory never; an OUT of \"-\" is standard output.\n"
    "hangman-dict --help (-h) prints this text, hangman-dict --version (-V)\n"
    "the version.\n"
    "Exit status: 0 success, 1 a word not found (guess: no word fits;\n"
    "meaning: none known),\n"
    "2 a usage, file or write error.\n";

}  // namespace

std::string UsageText(std::string_view Command) {
  std::string Text;
  if (Command.empty()) {
    Text =
        "Usage: hangman-dict COMMAND ARGUMENTS...\n"
        "Makes and inspects the word lists of the Hangman game.\n\n";
    for (const TCommandUsage& Usage : Commands) {
      Text += "  ";
      Text += Usage.Synopsis;
      Text += '\n';
      Text += Usage.Text;
    }
    Text += Footer;
    return Text;
  }
  for (const TCommandUsage& Usage : Commands) {
    if (Usage.Name != Command) continue;
    Text = "Usage: hangman-dict ";
    Text += Usage.Synopsis;
    Text += '\n';
    Text += Usage.Text;
    return Text;
  }
  return Text;
}

std::string VersionText() {
  return "hangman-dict (Hangman) " HANGMAN_VERSION
         "\n"
         "Copyright (C) 2026 The Hangman developers\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
