// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmark programs share: the word lists named on the command
// line, reading a file's bytes the plain way (the reference for loading), and
// the words a look-up benchmark asks for.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TDic;

// One word list: a name for the table, the plain file and its packed copy.
struct TWordList {
  std::string Name;
  std::string Plain;
  std::string Packed;
};

// Takes the arguments --list=NAME:PLAIN:PACKED out of argv (the rest stay,
// in order) and returns them. Throws std::invalid_argument for a malformed one.
std::vector<TWordList> TakeListArguments(int& argc, char** argv);

// A file's bytes in one uninitialised block.
struct TRawBytes {
  std::unique_ptr<char[]> Data;
  std::size_t Size = 0;
};

// The file's bytes, read with one open, one allocation and read(2): the least
// any loader must do. Throws std::runtime_error when the file cannot be read.
TRawBytes RawRead(const std::string& FileName);

// Every word of Dic in order, lower case.
std::vector<std::string> AllWords(TDic& Dic);

// Count words to look up, half of them held by Dic (spread evenly over the
// list) and half not (a held word with its last letter changed, so the
// search walks the same block), shuffled with a fixed seed.
std::vector<std::string> LookupProbes(TDic& Dic, std::size_t Count);

// Every tenth word of Dic, and as many words it does not hold, each made
// of one of those with one to three letters appended ("cat" and "catqzx"),
// so that the search passes the word it extends: shuffled with a fixed seed.
std::vector<std::string> PrefixedProbes(TDic& Dic);

// Entries in each non-empty letter block of Dic.
std::vector<std::size_t> BlockSizes(TDic& Dic);
