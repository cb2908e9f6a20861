// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the packed copy of a plain word list with the dictionary's own
// loader and saver, for the benchmarks: bench_pack PLAIN PACKED.
#include <filesystem>
#include <iostream>

#include "udict.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bench_pack PLAIN PACKED\n";
    return 2;
  }
  try {
    TDic Dic;
    Dic.LoadDic(argv[1]);
    if (!Dic.Loaded) return 2;  // the loader has said why
    std::filesystem::remove(argv[2]);
    Dic.SaveDic(argv[2]);
  } catch (const std::exception& E) {
    std::cerr << "bench_pack: " << E.what() << '\n';
    return 2;
  }
  return 0;
}
