// SPDX-License-Identifier: GPL-3.0-or-later
// A large save killed (SIGKILL) at random moments, twenty times: each time
// the folder must hold the old file or the new one, whole, and no file
// being written; the one thing a kill may leave is the whole new file in
// the instant it is named before its rename, and the next save removes it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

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

TEST(KilledSave, LeavesTheOldOrTheNewFileAndNothingElse) {
  TTempDir Dir;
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
  // The file now holds the second dictionary; each round saves the other.
  int Current = 1;

  // How long one whole save takes here, to spread the kills across it.
  const auto Start = std::chrono::steady_clock::now();
  SaveAndKill(Dics[0], Dir / "words.dic", std::nullopt);
  const auto Whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - Start);
  Current = 0;
  ASSERT_EQ(ReadBytes(Dir / "words.dic"), Bytes[0]);

  std::mt19937 Random(2026);
  std::uniform_int_distribution<long> Moment(0, Whole.count());
  int Killed = 0, Old = 0, New = 0, Torn = 0, Partial = 0;
  // The new file is given a temporary name for the instant before it is
  // moved into place; a kill in that instant leaves it, whole and unlocked,
  // for the next save to remove.
  std::set<std::string> NamedAtTheInstant;
  for (int Round = 0; Round < 20; ++Round) {
    const int Next = 1 - Current;
    Killed += SaveAndKill(Dics[Next], Dir / "words.dic", std::chrono::microseconds(Moment(Random)));
    const std::string Now = ReadBytes(Dir / "words.dic");
    if (Now == Bytes[Current]) {
      ++Old;
    } else if (Now == Bytes[Next]) {
      ++New;
      Current = Next;
    } else {
      ++Torn;
    }
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path())) {
      const std::string Name = Entry.path().filename().string();
      if (Name == "words.dic" || NamedAtTheInstant.count(Name)) continue;
      if (ReadBytes(Entry.path().string()) == Bytes[Next]) {
        NamedAtTheInstant.insert(Name);
      } else {
        ++Partial;
        std::filesystem::remove(Entry.path());
      }
    }
  }
  // One save to the end, which clears what the kills left.
  SaveAndKill(Dics[0], Dir / "words.dic", std::nullopt);
  int Remaining = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path()))
    Remaining += Entry.path().filename() != "words.dic";
  EXPECT_EQ(ReadBytes(Dir / "words.dic"), Bytes[0]);

  RecordProperty("KilledDuringSave", Killed);
  RecordProperty("OldFile", Old);
  RecordProperty("NewFile", New);
  std::printf(
      "20 kills, %d during the save: old file %d, new file %d, torn %d; left behind: %d partly "
      "written, %zu whole in the instant before the rename, %d after the next save\n",
      Killed, Old, New, Torn, Partial, NamedAtTheInstant.size(), Remaining);
  EXPECT_EQ(Torn, 0) << "a file was neither the old nor the new";
  EXPECT_EQ(Partial, 0) << "a file being written had a name";
  EXPECT_EQ(Remaining, 0) << "the next save did not remove what a killed save left";
}

}  // namespace
