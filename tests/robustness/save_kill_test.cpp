// SPDX-License-Identifier: GPL-3.0-or-later
// A large save killed (SIGKILL) at random moments, twenty times, by each of
// the two ways a regular file is saved. By rename, the folder must hold the
// old file or the new one, whole, and no file being written; the one thing
// a kill may leave is the whole new file in the instant it is named before
// its rename, and a later save removes it. In place, a file cut short must
// have its old words kept whole where saves keep them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "byrename.h"
#include "fileio.h"
#include "privatestate.h"
#include "recordingui.h"
#include "testdir.h"
#include "udict.h"
#include "wordlists.h"

namespace {

// About a million distinct words of 4 to 12 letters: a packed file of some
// ten megabytes, so that a save takes long enough to be cut in the middle.
std::string ManyWords(unsigned Seed) {
  std::mt19937 Random(Seed);
  std::uniform_int_distribution<int> Letter('a', 'z'), Length(4, 12);
  std::string Text;
  for (int i = 0; i < 1000000; ++i) {
    const int Len = Length(Random);
    for (int c = 0; c < Len; ++c) Text += static_cast<char>(Letter(Random));
    Text += '\n';
  }
  return Text;
}

// Runs Dic.SaveDic(Target) in a child; kills it after Delay unless it is
// done (with no Delay, lets it finish). Returns true when a kill landed
// before the child finished.
bool SaveAndKill(TDic& Dic, const std::string& Target,
                 std::optional<std::chrono::microseconds> Delay) {
  std::fflush(nullptr);
  const pid_t Child = ::fork();
  if (Child == 0) {
    try {
      Dic.SaveDic(Target);
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  if (Child < 0) return false;
  if (Delay) {
    ::usleep(static_cast<useconds_t>(Delay->count()));
    ::kill(Child, SIGKILL);
  }
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  return WIFSIGNALED(Status);
}

// The two ways a save writes a regular file: by a new file moved over it,
// or, for a file with a second name, in place with its old words kept.
struct TKillCase {
  const char* Name;
  bool SecondName;
};

class KilledSave : public ::testing::TestWithParam<TKillCase> {
 protected:
  void Check(const TTempDir& Dir);
};

// Every file in Folder, by name.
std::map<std::string, std::string> FilesIn(const std::string& Folder) {
  std::map<std::string, std::string> Files;
  if (!std::filesystem::exists(Folder)) return Files;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    Files[Entry.path().filename().string()] = ReadBytes(Entry.path().string());
  return Files;
}

// By rename: where saves go so for the saver running the test. In place:
// a second name.
TEST_P(KilledSave, LeavesTheOldOrTheNewFileOrTheOldWordsKept) {
  TTempDir Dir;
  if (GetParam().SecondName) return Check(Dir);
  WhereSavesGoByRename(Dir.Path(), [&] { Check(Dir); });
}

void KilledSave::Check(const TTempDir& Dir) {
  const bool InPlace = GetParam().SecondName;
  TTempDir StateDir;
  const char* WasState = std::getenv("XDG_STATE_HOME");
  const std::string SavedState = WasState ? WasState : "";
  ::setenv("XDG_STATE_HOME", StateDir.Path().c_str(), 1);
  const std::string Kept = StateDir / "hangman/kept";
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dics[2];
  std::string Bytes[2];
  for (int i = 0; i < 2; ++i) {
    WriteBytes(Dir / "words.txt", ManyWords(static_cast<unsigned>(i + 1)));
    Dics[i].UI = &UI;
    Dics[i].LoadDic(Dir / "words.txt");
    Dics[i].SaveDic(Dir / "words.dic");
    Bytes[i] = ReadBytes(Dir / "words.dic");
  }
  std::filesystem::remove(Dir / "words.txt");
  ASSERT_NE(Bytes[0], Bytes[1]);
  if (InPlace) {
    ASSERT_EQ(::link((Dir / "words.dic").c_str(), (Dir / "other.name").c_str()), 0);
  }
  const auto Others = [&](const std::string& Name) {
    return Name != "words.dic" && Name != "other.name";
  };

  // How long one whole save takes here, to spread the kills across it.
  const auto Start = std::chrono::steady_clock::now();
  SaveAndKill(Dics[0], Dir / "words.dic", std::nullopt);
  const auto Whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - Start);
  ASSERT_EQ(ReadBytes(Dir / "words.dic"), Bytes[0]);
  EXPECT_TRUE(FilesIn(Kept).empty()) << "a save that ended kept the old words";

  std::mt19937 Random(2026);
  std::uniform_int_distribution<long> Moment(0, Whole.count());
  int Killed = 0, Old = 0, New = 0, Torn = 0, Lost = 0, Partial = 0;
  // The new file by rename is given a temporary name for the instant before
  // it is moved into place; a kill in that instant leaves it, whole.
  std::set<std::string> NamedAtTheInstant;
  // What the file held as each save began: a kept copy holds one of these
  // whole (after a torn round the next save keeps the torn file, as it was).
  std::set<std::string> HeldBefore;
  for (int Round = 0; Round < 20; ++Round) {
    const std::string Before = ReadBytes(Dir / "words.dic");
    HeldBefore.insert(Before);
    const int Next = Before == Bytes[0] ? 1 : 0;
    const auto KeptBefore = FilesIn(Kept);
    Killed += SaveAndKill(Dics[Next], Dir / "words.dic", std::chrono::microseconds(Moment(Random)));
    const std::string Now = ReadBytes(Dir / "words.dic");
    if (Now == Before) {
      ++Old;
    } else if (Now == Bytes[Next]) {
      ++New;
    } else {
      ++Torn;
      // Cut in the middle of a write in place: the old words must be kept.
      bool Found = false;
      for (const auto& [Name, Words] : FilesIn(Kept))
        Found |= !KeptBefore.count(Name) && Words == Before;
      Lost += !Found;
    }
    if (InPlace) {
      EXPECT_EQ(ReadBytes(Dir / "other.name"), Now) << "the two names differ";
    }
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path())) {
      const std::string Name = Entry.path().filename().string();
      if (!Others(Name) || NamedAtTheInstant.count(Name)) continue;
      if (ReadBytes(Entry.path().string()) == Bytes[Next]) {
        NamedAtTheInstant.insert(Name);
      } else {
        ++Partial;
        std::filesystem::remove(Entry.path());
      }
    }
  }
  // What a killed save left is removed by a later save once it is old
  // enough that no save in progress can own it.
  for (const std::string& Name : NamedAtTheInstant) {
    const timespec Times[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (Dir / Name).c_str(), Times, 0), 0);
  }
  // Every copy with a name is whole, and a load names each, and only them;
  // a copy cut short by a kill keeps its hidden temporary name.
  std::vector<std::string> WholeCopies;
  for (const auto& [Name, Words] : FilesIn(Kept)) {
    if (Name.starts_with(".")) continue;
    EXPECT_TRUE(HeldBefore.count(Words)) << Name << " is kept cut short";
    WholeCopies.push_back(Kept + "/" + Name);
  }
  EXPECT_EQ(KeptCopiesOf(Dir / "words.dic"), WholeCopies);
  {
    TDic Reader;
    TRecordingUI Told;
    Reader.UI = &Told;
    const TLoadResult Loaded = Reader.LoadDic(Dir / "words.dic");
    std::vector<std::string> Notices;
    for (const std::string& Copy : WholeCopies)
      Notices.push_back(KeptCopyNotice(Dir / "words.dic", Copy));
    // A file the last kill tore is named damaged too, after its kept copies.
    const std::string Last = ReadBytes(Dir / "words.dic");
    if (Last != Bytes[0] && Last != Bytes[1]) {
      EXPECT_EQ(Loaded, TLoadResult::Damaged);
      ASSERT_FALSE(Told.Messages.empty());
      Told.Messages.pop_back();
    }
    EXPECT_EQ(Told.Messages, Notices) << "the kept copies were not named";
  }
  const std::size_t KeptByKills = FilesIn(Kept).size();
  SaveAndKill(Dics[0], Dir / "words.dic", std::nullopt);
  int Remaining = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path()))
    Remaining += Others(Entry.path().filename().string());
  EXPECT_EQ(ReadBytes(Dir / "words.dic"), Bytes[0]);
  EXPECT_EQ(FilesIn(Kept).size(), KeptByKills) << "a save that ended kept the old words";

  RecordProperty("KilledDuringSave", Killed);
  RecordProperty("OldFile", Old);
  RecordProperty("NewFile", New);
  std::printf(
      "%s: 20 kills, %d during the save: old file %d, new file %d, torn with the old words kept "
      "%d, torn and lost %d; left behind: %d partly written, %zu whole in the instant before the "
      "rename, %d after the next save; old words kept whole and named by the next load %zu\n",
      GetParam().Name, Killed, Old, New, Torn - Lost, Lost, Partial, NamedAtTheInstant.size(),
      Remaining, WholeCopies.size());
  if (WasState) {
    ::setenv("XDG_STATE_HOME", SavedState.c_str(), 1);
  } else {
    ::unsetenv("XDG_STATE_HOME");
  }
  if (!InPlace) {
    EXPECT_EQ(Torn, 0) << "a file was neither the old nor the new";
  }
  EXPECT_EQ(Lost, 0) << "a file was torn and its old words were not kept";
  EXPECT_EQ(Partial, 0) << "a file being written had a name";
  EXPECT_EQ(Remaining, 0) << "the next save did not remove what a killed save left";
}

const TKillCase KillCases[] = {{"ByRename", false}, {"InPlace", true}};

INSTANTIATE_TEST_SUITE_P(Ways, KilledSave, ::testing::ValuesIn(KillCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
