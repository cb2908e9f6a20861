// SPDX-License-Identifier: GPL-3.0-or-later
// Real failures while reading and writing dictionary files: a write limit,
// folders where files should be, missing folders, unreadable places, huge
// and strange sources. Each must end in a clear message or an EFileError
// that names the file, must leave every file there byte for byte as it was,
// and must leave the dictionary able to load a good file afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "childcheck.h"
#include "privatestate.h"
#include "recordingui.h"
#include "testdir.h"
#include "udict.h"
#include "unprivileged.h"
#include "wordlists.h"

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;

const std::string GoodText = "Hangman gallows ROPE\r\n";
const std::vector<std::string> GoodWords = {"gallows", "hangman", "rope"};

// The good file every case starts from and must be able to load afterwards.
std::string MakeGoodFile(const TTempDir& Dir) {
  const std::string Path = Dir / "good.txt";
  WriteBytes(Path, GoodText);
  return Path;
}

void ExpectUsable(TDic& Dic, const std::string& GoodFile) {
  Dic.LoadDic(GoodFile);
  EXPECT_TRUE(Dic.Loaded);
  EXPECT_EQ(WordsOf(AllWords(Dic)), GoodWords);
  bool F40, F20, F10;
  EXPECT_TRUE(Dic.Lookup("Rope", F40, F20, F10));
}

std::string Repeat(std::string_view Unit, std::size_t TotalBytes) {
  std::string Out(Unit);
  Out.reserve(2 * TotalBytes);
  while (Out.size() < TotalBytes) Out += Out;
  Out.resize(TotalBytes);
  return Out;
}

// --- Loading -------------------------------------------------------------

enum class TOutcome { Error, Message, Loads };

struct TLoadCase {
  const char* Name;
  // Makes the source in Dir and returns its path.
  std::function<std::string(const TTempDir& Dir)> Make;
  TOutcome Expect;
  std::string Reason;     // Error: the system's reason; Message: the text after the name
  std::size_t Words = 0;  // Loads
  int Longest = 0;        // Loads
  bool NeedsNonRoot = false;
};

std::ostream& operator<<(std::ostream& Out, const TLoadCase& C) { return Out << C.Name; }

std::string MakeFile(const TTempDir& Dir, std::string_view Bytes) {
  const std::string Path = Dir / "source.txt";
  WriteBytes(Path, Bytes);
  return Path;
}

const std::size_t FiftyMB = 50u << 20;
const std::size_t MillionLetters = 1000000;

const TLoadCase LoadCases[] = {
    {"SourceIsFolder",
     [](const TTempDir& Dir) {
       const std::string Path = Dir / "words.txt";
       fs::create_directory(Path);
       WriteBytes(Path + "/inside.txt", "kept");
       return Path;
     },
     TOutcome::Error, std::strerror(EISDIR)},
    {"SourceMissing", [](const TTempDir& Dir) { return Dir / "missing.txt"; }, TOutcome::Message,
     " not found"},
    {"UnreadableSource",
     [](const TTempDir& Dir) {
       const std::string Path = MakeFile(Dir, "secret words");
       fs::permissions(Path, fs::perms::none);
       return Path;
     },
     TOutcome::Error, std::strerror(EACCES), 0, 0, true},
    {"FiftyMegabytesWithoutLetter",
     [](const TTempDir& Dir) { return MakeFile(Dir, Repeat("0123456789 .,;-!\r\n", FiftyMB)); },
     TOutcome::Loads, "", 0, 0},
    {"FiftyMegabytesOfHighBytes",
     [](const TTempDir& Dir) { return MakeFile(Dir, Repeat("\xff\xe9", FiftyMB)); },
     TOutcome::Message, " is damaged at line 1"},
    {"MillionLetterWord",
     [](const TTempDir& Dir) { return MakeFile(Dir, "W" + std::string(MillionLetters - 1, 'o')); },
     TOutcome::Loads, "", 1, MillionLetters},
    {"MillionLetterPackedEntry",
     [](const TTempDir& Dir) {
       return MakeFile(Dir, "\x80" + std::string(MillionLetters, 'q') + "\r\n");
     },
     TOutcome::Loads, "", 1, MillionLetters},
    {"OnlyNulBytes", [](const TTempDir& Dir) { return MakeFile(Dir, std::string(1u << 20, '\0')); },
     TOutcome::Loads, "", 0, 0},
    {"NulBytesBetweenWords", [](const TTempDir& Dir) { return MakeFile(Dir, "ab\0cd\0\0Ef\0"s); },
     TOutcome::Loads, "", 3, 2},
    {"NulInsidePackedEntry",
     [](const TTempDir& Dir) {
       return MakeFile(Dir,
                       "\x80"
                       "ab\r\n\x82\0c\r\n"s);
     },
     TOutcome::Message, " is damaged at line 2"},
};

class LoadFault : public ::testing::TestWithParam<TLoadCase> {};

TEST_P(LoadFault, ReportsNamesTheFileChangesNothingAndStaysUsable) {
  const TLoadCase& C = GetParam();
  TTempDir Dir;
  const std::string Good = MakeGoodFile(Dir);
  const std::string Source = C.Make(Dir);
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Good);  // so that a failed load has something to clear
  const auto Before = Snapshot(Dir.Path());

  std::string Error;
  const auto Load = [&] {
    try {
      Dic.LoadDic(Source);
    } catch (const EFileError& E) {
      Error = E.what();
    }
  };
  if (C.NeedsNonRoot) {
    // The load in a child: what it found comes back as its one line.
    const std::string Found = AsUnprivileged(Dir.Path(), [&]() -> std::string {
      Load();
      if (!Dic.Words.empty() || !UI.Messages.empty()) return "not cleared: " + Error;
      return Error.empty() ? "no error" : "error: " + Error;
    });
    ASSERT_EQ(Found.rfind("error: ", 0), 0u) << Found;
    Error = Found.substr(7);
    Dic.Words = {};
  } else {
    Load();
  }
  switch (C.Expect) {
    case TOutcome::Error:
      EXPECT_NE(Error.find(Source), std::string::npos) << Error;
      EXPECT_NE(Error.find(C.Reason), std::string::npos) << Error;
      EXPECT_TRUE(UI.Messages.empty());
      EXPECT_TRUE(Dic.Words.empty());
      break;
    case TOutcome::Message:
      EXPECT_EQ(Error, "");
      EXPECT_EQ(UI.Messages, std::vector<std::string>{"Dictionary file " + Source + C.Reason});
      EXPECT_TRUE(Dic.Words.empty());
      EXPECT_EQ(Dic.FileName, Good);
      break;
    case TOutcome::Loads:
      EXPECT_EQ(Error, "");
      EXPECT_TRUE(UI.Messages.empty());
      EXPECT_EQ(Dic.Words.size(), C.Words);
      EXPECT_EQ(Dic.MaxWordLen, C.Longest);
      EXPECT_EQ(Dic.FileName, Source);
      break;
  }
  EXPECT_EQ(WordsOf(AllWords(Dic)).size(), Dic.Words.size());
  EXPECT_TRUE(Snapshot(Dir.Path()) == Before) << "a file changed";
  ExpectUsable(Dic, Good);
}

INSTANTIATE_TEST_SUITE_P(Sources, LoadFault, ::testing::ValuesIn(LoadCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- Saving --------------------------------------------------------------

struct TSaveCase {
  const char* Name;
  // Prepares Dir and returns the path to save to.
  std::function<std::string(const TTempDir& Dir, const std::string& Ext)> Make;
  int Errno;
  bool NeedsNonRoot = false;
};

std::ostream& operator<<(std::ostream& Out, const TSaveCase& C) { return Out << C.Name; }

const TSaveCase SaveCases[] = {
    {"TargetFolderMissing",
     [](const TTempDir& Dir, const std::string& Ext) { return Dir / ("missing/words" + Ext); },
     ENOENT},
    {"TargetIsFolder",
     [](const TTempDir& Dir, const std::string& Ext) {
       const std::string Path = Dir / ("words" + Ext);
       fs::create_directory(Path);
       WriteBytes(Path + "/inside.txt", "kept");
       return Path;
     },
     EISDIR},
    // A new name there; a file there that may be written is written in place.
    {"ReadOnlyFolder",
     [](const TTempDir& Dir, const std::string& Ext) {
       const std::string Folder = Dir / "locked";
       fs::create_directory(Folder);
       WriteBytes(Folder + "/other" + Ext, "old words\r\n");
       fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
       return Folder + "/words" + Ext;
     },
     EACCES, true},
    {"ReadOnlyFile",
     [](const TTempDir& Dir, const std::string& Ext) {
       const std::string Path = Dir / ("words" + Ext);
       WriteBytes(Path, "old words\r\n");
       fs::permissions(Path, fs::perms::owner_read);
       return Path;
     },
     EACCES, true},
};

// Both forms: packed, and expanded for names ending in ".ext".
const char* const Forms[] = {".dic", ".ext"};

class SaveFault : public ::testing::TestWithParam<std::tuple<TSaveCase, const char*>> {};

TEST_P(SaveFault, RaisesNamingTheFileChangesNothingAndStaysUsable) {
  const auto& [C, Ext] = GetParam();
  TTempDir Dir;
  const std::string Good = MakeGoodFile(Dir);
  const std::string Target = C.Make(Dir, Ext);
  TRecordingUI UI{TOverwrite::Yes};  // says Yes to any overwrite question
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Good);
  Dic.Modified = true;
  const auto Before = Snapshot(Dir.Path());

  const auto Save = [&]() -> std::string {
    try {
      Dic.SaveDic(Target);
      return "no error saving to " + Target;
    } catch (const EFileError& E) {
      const std::string What = E.what();
      if (What.find(Target) == std::string::npos ||
          What.find(std::strerror(C.Errno)) == std::string::npos)
        return "the error does not name the file and " + std::string(std::strerror(C.Errno)) +
               ": " + What;
    }
    return Dic.Modified ? "" : "a failed save counts as saved";
  };
  EXPECT_EQ(C.NeedsNonRoot ? AsUnprivileged(Dir.Path(), Save) : Save(), "");
  EXPECT_TRUE(Snapshot(Dir.Path()) == Before) << "a file changed, or a temporary file was left";
  EXPECT_EQ(WordsOf(AllWords(Dic)), GoodWords);
  Dic.SaveDic(Dir / ("saved" + std::string(Ext)));
  EXPECT_FALSE(Dic.Modified);
  ExpectUsable(Dic, Dir / ("saved" + std::string(Ext)));
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFault,
                         ::testing::Combine(::testing::ValuesIn(SaveCases),
                                            ::testing::ValuesIn(Forms)),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Name) +
                                  (std::get<1>(Info.param)[1] == 'e' ? "Expanded" : "Packed");
                         });

// --- A write limit during SaveDic -----------------------------------------

// A dictionary whose either form is larger than the limit of its case.
struct TLimitCase {
  const char* Name;
  const char* Ext;      // the form saved
  rlim_t Limit;         // the bytes a file may grow to
  bool LoadedFromText;  // every three-letter word loaded from a file (about
                        // 90 KB), or 676 words put straight into the entries
};

std::ostream& operator<<(std::ostream& Out, const TLimitCase& C) { return Out << C.Name; }

std::string AllThreeLetterWords() {
  std::string Text;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c) Text += std::string{a, b, c, '\n'};
  return Text;
}

TWordList SixLetterWords() {
  TWordList List;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) List.push_back(std::string{a, b} + "word");
  return List;
}

// The save under the limit, in the child: it must raise an EFileError that
// names the file and the reason, leave the words and Modified as they were,
// and leave the dictionary able to save and load once the limit is lifted.
std::string SaveOverLimit(const TLimitCase& C, const TTempDir& Dir, const std::string& Target) {
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  if (C.LoadedFromText)
    Dic.LoadDic(Dir / "source.txt");
  else
    Fill(Dic, SixLetterWords());
  const TWordList Words = AllWords(Dic);
  Dic.Modified = true;
  ::signal(SIGXFSZ, SIG_IGN);  // so that write() fails with EFBIG instead
  rlimit Old{};
  ::getrlimit(RLIMIT_FSIZE, &Old);
  rlimit Limit = Old;
  Limit.rlim_cur = C.Limit;
  if (::setrlimit(RLIMIT_FSIZE, &Limit) != 0) return "cannot set the write limit";
  try {
    Dic.SaveDic(Target);
    return "the save succeeded beyond the limit";
  } catch (const EFileError& E) {
    const std::string What = E.what();
    if (What.find(Target) == std::string::npos ||
        What.find(std::strerror(EFBIG)) == std::string::npos)
      return "the error did not name the file and the reason: " + What;
  }
  if (AllWords(Dic) != Words) return "the dictionary's words changed";
  if (!Dic.Modified) return "Modified was cleared by the failed save";
  ::setrlimit(RLIMIT_FSIZE, &Old);
  try {
    Dic.SaveDic(Dir / ("later" + std::string(C.Ext)));
  } catch (const EFileError& E) {
    return std::string("a save under the old limit failed afterwards: ") + E.what();
  }
  Dic.LoadDic(Dir / "good.txt");
  if (WordsOf(AllWords(Dic)) != GoodWords) return "a good file did not load afterwards";
  return {};
}

class WriteLimit : public ::testing::TestWithParam<TLimitCase> {};

TEST_P(WriteLimit, FailedSaveLeavesTheOldFilesAndNoTemporaryFile) {
  const TLimitCase& C = GetParam();
  TTempDir Dir;
  // Both forms stand in the folder; the one saved over must stay as it was.
  const std::string Old = Byte(0x80) + "old\r\n" + Byte(0x83) + "er\r\n";
  Dir.Write("words.dic", Old);
  Dir.Write("words.ext", Old);
  MakeGoodFile(Dir);
  if (C.LoadedFromText) Dir.Write("source.txt", AllThreeLetterWords());
  const auto Before = Snapshot(Dir.Path());

  const std::string Target = Dir / ("words" + std::string(C.Ext));
  EXPECT_EQ(RunInChild([&] { return SaveOverLimit(C, Dir, Target); }), "");
  auto After = Snapshot(Dir.Path());
  After.erase("later" + std::string(C.Ext));  // written by the child afterwards
  EXPECT_TRUE(After == Before) << "a file changed, or a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteLimit,
                         ::testing::Values(TLimitCase{"SmallLimitPacked", ".dic", 4096, false},
                                           TLimitCase{"SmallLimitExpanded", ".ext", 4096, false},
                                           TLimitCase{"LoadedListPacked", ".dic", 16384, true},
                                           TLimitCase{"LoadedListExpanded", ".ext", 16384, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- One word of a million letters, through both forms --------------------

TEST(MillionLetterWord, IsFoundAndSurvivesBothForms) {
  TTempDir Dir;
  const std::string Word(MillionLetters, 'z');
  WriteBytes(Dir / "long.txt", "a " + Word + " b");
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Dir / "long.txt");
  bool F40, F20, F10;
  EXPECT_TRUE(Dic.Lookup(Word, F40, F20, F10));
  EXPECT_FALSE(Dic.Lookup(Word + "z", F40, F20, F10));
  Dic.SetRange('z', 255, 'z', 255);  // a bound of 255 admits longer words
  EXPECT_EQ(Dic.SelectRange(), 1);
  for (const char* Ext : Forms) {
    const std::string Saved = Dir / ("long" + std::string(Ext));
    Dic.SaveDic(Saved);
    TDic Back;
    Back.UI = &UI;
    Back.LoadDic(Saved);
    EXPECT_EQ(WordsOf(AllWords(Back)), (std::vector<std::string>{"a", "b", Word})) << Ext;
  }
  EXPECT_TRUE(UI.Messages.empty());
}

}  // namespace
