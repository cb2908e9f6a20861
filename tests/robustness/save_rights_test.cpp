// SPDX-License-Identifier: GPL-3.0-or-later
// A save over a file, by savers with different rights, must leave what cp
// leaves: the same owner, group, mode, access control list, extended
// attributes, link count and words. It is replaced by a new file when
// nothing of the old one is lost, and written in place when something would
// be (a folder the saver may not write, a sticky folder, an owner the saver
// may not give, a second name, a mount). A new file gets what touch gets.
//
// Each case builds the same tree twice in a private temporary folder; a
// child with the saver's rights saves into one and runs cp (or touch and
// cp) into the other. Other users are made-up ids; a bind mount is made in
// a private mount namespace of the child's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "childcheck.h"
#include "fileio.h"
#include "testdir.h"

namespace {

const std::string OldWords = "\x80old\r\n\x80words\r\n";
const std::string NewWords = "\x80gallows\r\n\x80hangman\r\n\x80rope\r\n";

constexpr uid_t Saver = 4321;   // a user of no group of root's
constexpr uid_t Other = 5555;   // the owner of someone else's file
constexpr gid_t Shared = 6000;  // a group the saver is a member of
constexpr gid_t Staff = 5000;   // a setgid folder's group

// Runs a program (a path-free name is looked up) and waits; false unless it
// ends with 0.
bool RunProgram(const std::vector<std::string>& Args) {
  const pid_t Child = ::fork();
  if (Child == 0) {
    std::vector<char*> Argv;
    for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
    Argv.push_back(nullptr);
    const int Null = ::open("/dev/null", O_WRONLY);
    ::dup2(Null, 1);
    ::execvp(Argv[0], Argv.data());
    ::_exit(127);
  }
  int Status = 0;
  while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  return Child > 0 && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

void Must(bool Done, const std::string& What) {
  if (!Done) throw std::runtime_error(What + ": " + std::strerror(errno));
}

std::string MakeFile(const std::string& Folder, const std::string& Name, uid_t Uid, gid_t Gid,
                     mode_t Mode) {
  const std::string Path = Folder + "/" + Name;
  WriteBytes(Path, OldWords);
  Must(::chown(Path.c_str(), Uid, Gid) == 0, "chown " + Path);
  Must(::chmod(Path.c_str(), Mode) == 0, "chmod " + Path);
  return Path;
}

void Folder(const std::string& Path, uid_t Uid, gid_t Gid, mode_t Mode) {
  Must(::chown(Path.c_str(), Uid, Gid) == 0, "chown " + Path);
  Must(::chmod(Path.c_str(), Mode) == 0, "chmod " + Path);
}

enum class TRoute { Rename, InPlace, NewFile };

struct TRightsCase {
  const char* Name;
  // Builds the case in the empty folder Root and returns the target's name in it.
  std::string (*Make)(const std::string& Root);
  uid_t Uid;  // the saver: 0 for root, else Saver
  std::vector<gid_t> Groups;
  TRoute Route;
  mode_t Umask = 022;
  // Where the words land when it is not the target: the file mounted over it.
  const char* Landed = nullptr;
  bool Mount = false;  // the target is a bind mount of Landed
};

void PrintTo(const TRightsCase& C, std::ostream* Out) { *Out << C.Name; }

const TRightsCase RightsCases[] = {
    {"OwnFile",
     [](const std::string& Root) { return MakeFile(Root, "words.dic", 0, 0, 0644); },
     0,
     {},
     TRoute::Rename},
    {"AccessControlList",
     [](const std::string& Root) {
       const std::string Path = MakeFile(Root, "words.dic", 0, 0, 0640);
       Must(RunProgram({"setfacl", "-m", "u:4321:rw-,g::r--,m::rw-", Path}), "setfacl");
       return Path;
     },
     0,
     {},
     TRoute::Rename},
    {"ExtendedAttribute",
     [](const std::string& Root) {
       const std::string Path = MakeFile(Root, "words.dic", 0, 0, 0644);
       Must(RunProgram({"setfattr", "-n", "user.note", "-v", "kept", Path}), "setfattr");
       return Path;
     },
     0,
     {},
     TRoute::Rename},
    {"SetIdAndStickyBits",
     [](const std::string& Root) { return MakeFile(Root, "words.dic", 0, 0, 07755); },
     0,
     {},
     TRoute::Rename},
    {"SetGroupIdFolder",
     [](const std::string& Root) {
       Folder(Root, 0, Staff, 02775);
       return MakeFile(Root, "words.dic", 0, 0, 0644);
     },
     0,
     {},
     TRoute::Rename},
    // A user cannot see trusted.* attributes, which a rename would drop:
    // their own file is written in place.
    {"UsersOwnFileWithListAndAttribute",
     [](const std::string& Root) {
       Folder(Root, Saver, Saver, 0755);
       const std::string Path = MakeFile(Root, "words.dic", Saver, Saver, 0640);
       Must(RunProgram({"setfacl", "-m", "u:5555:r--", Path}), "setfacl");
       Must(RunProgram({"setfattr", "-n", "user.note", "-v", "kept", Path}), "setfattr");
       return Path;
     },
     Saver,
     {},
     TRoute::InPlace},
    {"WritableFileInAReadOnlyFolder",
     [](const std::string& Root) {
       Folder(Root, 0, 0, 0555);
       return MakeFile(Root, "words.dic", Saver, Saver, 0644);
     },
     Saver,
     {},
     TRoute::InPlace},
    {"OthersFileInAStickyFolder",
     [](const std::string& Root) {
       Folder(Root, 0, 0, 01777);
       return MakeFile(Root, "words.dic", Other, Other, 0666);
     },
     Saver,
     {},
     TRoute::InPlace},
    {"GroupMemberSavesOthersFile",
     [](const std::string& Root) {
       Folder(Root, 0, Shared, 0775);
       return MakeFile(Root, "words.dic", Other, Shared, 0664);
     },
     Saver,
     {Shared},
     TRoute::InPlace},
    {"TwoNames",
     [](const std::string& Root) {
       const std::string Path = MakeFile(Root, "words.dic", 0, 0, 0644);
       Must(::link(Path.c_str(), (Root + "/other.name").c_str()) == 0, "link");
       return Path;
     },
     0,
     {},
     TRoute::InPlace},
    {"BindMount",
     [](const std::string& Root) {
       MakeFile(Root, "source.dic", 0, 0, 0644);
       return MakeFile(Root, "words.dic", 0, 0, 0644);
     },
     0,
     {},
     TRoute::InPlace,
     022,
     "source.dic",
     true},
    {"NewFileUnderTheUmask",
     [](const std::string& Root) {
       Folder(Root, Saver, Saver, 0755);
       return Root + "/words.dic";
     },
     Saver,
     {},
     TRoute::NewFile,
     027},
    {"NewFileUnderADefaultList",
     [](const std::string& Root) {
       Must(RunProgram({"setfacl", "-d", "-m", "u::rw-,g::rw-,o::r--", Root}), "setfacl -d");
       return Root + "/words.dic";
     },
     0,
     {},
     TRoute::NewFile,
     077},
};

// What a file is, as far as a save must keep it.
struct TFileState {
  uid_t Uid;
  gid_t Gid;
  mode_t Mode;
  nlink_t Links;
  ino_t Inode;
  std::string Words;
  std::map<std::string, std::string> Attributes;  // the access control list among them
};

TFileState StateOf(const std::string& Path) {
  struct stat St {};
  Must(::lstat(Path.c_str(), &St) == 0, "lstat " + Path);
  TFileState State{St.st_uid, St.st_gid, St.st_mode, St.st_nlink, St.st_ino, ReadBytes(Path), {}};
  std::string Names(4096, '\0');
  const ssize_t Size = ::llistxattr(Path.c_str(), Names.data(), Names.size());
  Must(Size >= 0, "llistxattr " + Path);
  for (std::size_t At = 0; At < static_cast<std::size_t>(Size);) {
    const std::string Name = Names.c_str() + At;
    At += Name.size() + 1;
    std::string Value(4096, '\0');
    const ssize_t Got = ::lgetxattr(Path.c_str(), Name.c_str(), Value.data(), Value.size());
    Must(Got >= 0, "lgetxattr " + Path);
    Value.resize(static_cast<std::size_t>(Got));
    State.Attributes[Name] = Value;
  }
  return State;
}

class SaveRights : public ::testing::TestWithParam<TRightsCase> {};

TEST_P(SaveRights, LeavesWhatCpLeaves) {
  const TRightsCase& C = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "only root may make files of other users";
  // cp opens an existing file without O_CREAT, which fs.protected_regular
  // does not judge; a save is judged as the shell's '>' (save_hostile).
  std::string Protected = "0";
  std::ifstream("/proc/sys/fs/protected_regular") >> Protected;
  if (std::string(C.Name) == "OthersFileInAStickyFolder" && Protected != "0")
    GTEST_SKIP() << "fs.protected_regular is on here: the save is refused as the shell's > is";
  TTempDir Top;
  Folder(Top.Path(), 0, 0, 0755);
  const std::string Saved = Top / "saved", Copied = Top / "copied", State = Top / "state";
  for (const std::string& Path : {Saved, Copied, State}) std::filesystem::create_directory(Path);
  Folder(State, C.Uid, C.Uid, 0700);
  const std::string New = Top.Write("new.dic", NewWords);
  std::string Target, Reference;
  try {
    Target = C.Make(Saved);
    Reference = C.Make(Copied);
  } catch (const std::runtime_error& E) {
    GTEST_SKIP() << "cannot build the case here: " << E.what();
  }
  const std::string Landed = C.Landed ? Saved + "/" + C.Landed : Target;
  const std::string ReferenceLanded = C.Landed ? Copied + "/" + C.Landed : Reference;
  const ino_t Before = C.Route == TRoute::NewFile ? 0 : StateOf(Landed).Inode;

  bool NoNamespace = false;
  const auto Check = [&]() -> std::string {
    ::umask(C.Umask);
    ::setenv("XDG_STATE_HOME", State.c_str(), 1);
    if (C.Mount) {
      if (::unshare(CLONE_NEWNS) != 0 ||
          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "no namespace";
      for (const auto& [Source, Over] : {std::pair{Landed, Target}, {ReferenceLanded, Reference}})
        if (::mount(Source.c_str(), Over.c_str(), nullptr, MS_BIND, nullptr) != 0)
          return "no namespace";
    }
    try {
      if (!ReplaceFile(Target, NewWords)) return "the save said the name was taken";
    } catch (const EFileError& E) {
      return std::string("the save failed: ") + E.what();
    }
    if (C.Route == TRoute::NewFile && !RunProgram({"touch", Reference})) return "touch failed";
    if (!RunProgram({"cp", New, Reference})) return "cp failed";
    return "";
  };
  std::string Failure;
  if (C.Uid == 0) {
    Failure = RunInChild(Check, 60);
  } else {
    Failure = RunAsUser(C.Uid, C.Uid, C.Groups, Check, 60);
  }
  NoNamespace = Failure == "no namespace";
  if (NoNamespace) GTEST_SKIP() << "no private mount namespace may be made here";
  ASSERT_EQ(Failure, "");

  const TFileState Got = StateOf(Landed), Want = StateOf(ReferenceLanded);
  EXPECT_EQ(Got.Words, NewWords);
  EXPECT_EQ(Want.Words, NewWords);
  EXPECT_EQ(Got.Uid, Want.Uid) << "the owner changed";
  EXPECT_EQ(Got.Gid, Want.Gid) << "the group changed";
  EXPECT_EQ(Got.Mode, Want.Mode) << std::oct << "mode " << Got.Mode << ", cp's " << Want.Mode;
  EXPECT_EQ(Got.Links, Want.Links) << "the link count changed";
  EXPECT_EQ(Got.Attributes, Want.Attributes) << "the attributes or the access control list changed";
  if (C.Route == TRoute::Rename) {
    EXPECT_NE(Got.Inode, Before) << "written in place, not replaced";
  }
  if (C.Route == TRoute::InPlace) {
    EXPECT_EQ(Got.Inode, Before) << "replaced, not written in place";
  }
  if (std::filesystem::exists(Saved + "/other.name")) {
    EXPECT_EQ(ReadBytes(Saved + "/other.name"), NewWords) << "the other name kept the old words";
  }
  // Nothing left beside it, and no old words kept once saved.
  auto Names = [](const std::string& Path) {
    std::vector<std::string> Out;
    for (const auto& Entry : std::filesystem::directory_iterator(Path))
      Out.push_back(Entry.path().filename().string());
    std::sort(Out.begin(), Out.end());
    return Out;
  };
  EXPECT_EQ(Names(Saved), Names(Copied));
  const std::string Kept = State + "/hangman/kept";
  if (std::filesystem::exists(Kept)) {
    EXPECT_TRUE(std::filesystem::is_empty(Kept)) << "the old words were left kept";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRights, ::testing::ValuesIn(RightsCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
