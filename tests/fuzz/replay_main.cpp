// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's checks over files instead of under libFuzzer, so that
// the seeds and every input fuzzing has found are replayed by the ordinary
// tests. Arguments: files or folders of inputs. A failed check aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

int Replay(const std::filesystem::path& File) {
  std::ifstream In(File, std::ios::binary);
  if (!In) {
    std::fprintf(stderr, "cannot read %s\n", File.c_str());
    return 1;
  }
  const std::vector<char> Bytes{std::istreambuf_iterator<char>(In),
                                std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int Failed = 0, Count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path Arg = argv[i];
    if (std::filesystem::is_directory(Arg)) {
      for (const auto& Entry : std::filesystem::directory_iterator(Arg))
        if (Entry.is_regular_file()) Failed += Replay(Entry.path()), ++Count;
    } else {
      Failed += Replay(Arg), ++Count;
    }
  }
  std::printf("%d inputs replayed\n", Count);
  return Failed == 0 && Count > 0 ? 0 : 1;
}
