// SPDX-License-Identifier: GPL-3.0-or-later
// The letter index and entry offsets a packed load builds while it reads,
// against what BuildIndex and the entry list make of the same entries
// afterwards; and a whole LoadDic of a packed file against a dictionary
// filled with the same entries and indexed the plain way.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "entrylist.h"
#include "packedload.h"
#include "udict.h"

namespace {

struct TListCase {
  std::string Name;
  std::string Letters;  // the letters words are made of
  std::size_t Count, MaxLength;
  std::string LineEnd;
};

std::string PackedFile(const TListCase& C, std::mt19937& Random) {
  std::vector<std::string> Words;
  for (std::size_t i = 0; i < C.Count; ++i) {
    std::string W(1 + Random() % C.MaxLength, 'a');
    for (char& c : W) c = C.Letters[Random() % C.Letters.size()];
    Words.push_back(W);
  }
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  std::string File, Prev;
  for (const std::string& W : Words) {
    File += PackEntry(Prev, W, Random() % 3 == 0, false, Random() % 5 == 0) + C.LineEnd;
    Prev = W;
  }
  return File;
}

class PackedIndexTest : public testing::TestWithParam<TListCase> {};

TEST_P(PackedIndexTest, IndexIsWhatBuildIndexMakesOfTheEntries) {
  std::mt19937 Random(5);
  const std::string File = PackedFile(GetParam(), Random);
  std::string Entries;
  TPackedIndex Index;
  // Filled with junk first: the load must set every field.
  Index.LetterStart.fill(-7);
  Index.MaxWordLen = -7;
  Index.Checkpoints.assign(3, 7);
  Index.Count = 7;
  ASSERT_EQ(ReadPackedEntries(File, Entries, Index), 0u);

  TDic Plain;
  Plain.Words.Assign(Entries);
  Plain.BuildIndex();
  EXPECT_EQ(Index.LetterStart, Plain.LetterStart);
  EXPECT_EQ(Index.MaxWordLen, Plain.MaxWordLen);
  ASSERT_EQ(Index.Count, Plain.Words.size());

  TEntryList Fast;
  Fast.Assign(Entries, Index.Checkpoints, Index.Count);
  ASSERT_EQ(Fast.size(), Plain.Words.size());
  for (std::size_t i = 0; i <= Fast.size(); ++i)
    ASSERT_EQ(Fast.OffsetOf(i), Plain.Words.OffsetOf(i)) << "entry " << i;
  EXPECT_EQ(Fast.MemoryUsed(), Plain.Words.MemoryUsed());
}

// Private folder for the file a load reads.
class TScratch {
 public:
  TScratch() {
    std::string Template = (std::filesystem::temp_directory_path() / "packedindex-XXXXXX").string();
    if (::mkdtemp(Template.data())) Dir = Template;
  }
  ~TScratch() {
    std::error_code Ignored;
    if (!Dir.empty()) std::filesystem::remove_all(Dir, Ignored);
  }
  std::string Write(const std::string& Bytes) const {
    const std::string Path = Dir + "/words.dic";
    std::ofstream(Path, std::ios::binary) << Bytes;
    return Path;
  }

 private:
  std::string Dir;
};

TEST_P(PackedIndexTest, LoadDicIndexesAsBuildIndexWould) {
  std::mt19937 Random(6);
  const std::string File = PackedFile(GetParam(), Random);
  TScratch Scratch;
  TDic Loaded;
  Loaded.LoadDic(Scratch.Write(File));
  EXPECT_FALSE(Loaded.IndexDirty);
  TDic Rebuilt = Loaded;
  Rebuilt.BuildIndex();
  EXPECT_EQ(Loaded.LetterStart, Rebuilt.LetterStart);
  EXPECT_EQ(Loaded.MaxWordLen, Rebuilt.MaxWordLen);
  // Every word reached both by the iteration and by its position.
  Loaded.SetRange('a', 0, 'z', 255);
  std::string Word, Prev;
  bool F40, F20, F10, G40, G20, G10;
  for (std::size_t i = 0; Loaded.NextWord(Word, F40, F20, F10); ++i) {
    ASSERT_LT(i, Loaded.Words.size());
    EXPECT_EQ(UnpackEntry(Prev, std::string(Loaded.Words[i]), G40, G20, G10), Word);
    EXPECT_EQ(F40, G40);
    EXPECT_EQ(F10, G10);
    Prev = Word;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PackedIndexTest,
    testing::Values(TListCase{"AllLetters", "abcdefghijklmnopqrstuvwxyz", 5000, 9, "\r\n"},
                    TListCase{"GapsAndNoZ", "cfgmy", 3000, 7, "\n"},
                    TListCase{"OneLetter", "q", 40, 60, "\r"},
                    TListCase{"LongWords", "ab", 400, 300, "\r\n"},
                    TListCase{"LongestSixteen", "abc", 3000, 16, "\r\n"},
                    TListCase{"LongestSeventeen", "abc", 3000, 17, "\n"},
                    TListCase{"FewWords", "kz", 3, 2, "\r\n"},
                    TListCase{"ExactlyOneCheckpointStride", "ab", 64, 12, "\n"},
                    TListCase{"Nothing", "a", 0, 1, "\r\n"}),
    [](const testing::TestParamInfo<TListCase>& Info) { return Info.param.Name; });

}  // namespace
