// SPDX-License-Identifier: GPL-3.0-or-later
// The display check beyond the variables: the Wayland socket a client falls
// back to in the runtime folder, and what Qt says while the application
// starts, held back and then passed on, each message once and in order.
#include "display.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testdir.h"

namespace {

// A Unix socket listening at Path; false when none can be made.
bool MakeSocket(const std::string& Path) {
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  if (Path.size() >= sizeof Address.sun_path) return false;
  std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
  const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (Socket < 0) return false;
  const bool Bound =
      ::bind(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
  ::close(Socket);  // the socket's file stays
  return Bound;
}

enum class TEntry { None, Socket, PlainFile, Folder };

struct TRuntimeCase {
  const char* Name;
  TEntry Entry;
  const char* EntryName;  // in the runtime folder
  bool RuntimeSet;        // XDG_RUNTIME_DIR names the folder
  std::string Platform;   // -platform
  bool HasDisplay;
};

class RuntimeFolder : public ::testing::TestWithParam<TRuntimeCase> {};

// With no variable naming a display, a Wayland client looks for the socket
// wayland-0 in the runtime folder: that socket, and only a socket, counts.
TEST_P(RuntimeFolder, CountsOnlyAWayland0Socket) {
  const TRuntimeCase& C = GetParam();
  TTempDir Runtime;
  const std::string Entry = Runtime / C.EntryName;
  switch (C.Entry) {
    case TEntry::Socket:
      ASSERT_TRUE(MakeSocket(Entry)) << Entry << ": " << std::strerror(errno);
      break;
    case TEntry::PlainFile:
      Runtime.Write(C.EntryName, "");
      break;
    case TEntry::Folder:
      std::filesystem::create_directory(Entry);
      break;
    case TEntry::None:
      break;
  }
  std::map<std::string, std::string> Env;
  if (C.RuntimeSet) Env["XDG_RUNTIME_DIR"] = Runtime.Path();
  const auto Getenv = [&](const char* Name) -> const char* {
    const auto Found = Env.find(Name);
    return Found == Env.end() ? nullptr : Found->second.c_str();
  };
  const std::string Reason = NoDisplayReason(C.Platform, Getenv);
  EXPECT_EQ(Reason.empty(), C.HasDisplay) << Reason;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeFolder,
    ::testing::Values(
        TRuntimeCase{"Socket", TEntry::Socket, "wayland-0", true, "", true},
        TRuntimeCase{"SocketForTheWaylandPlatform", TEntry::Socket, "wayland-0", true, "wayland",
                     true},
        TRuntimeCase{"SocketButTheX11Platform", TEntry::Socket, "wayland-0", true, "xcb", false},
        TRuntimeCase{"SocketOfAnotherName", TEntry::Socket, "wayland-1", true, "", false},
        TRuntimeCase{"PlainFile", TEntry::PlainFile, "wayland-0", true, "", false},
        TRuntimeCase{"Folder", TEntry::Folder, "wayland-0", true, "", false},
        TRuntimeCase{"Nothing", TEntry::None, "wayland-0", true, "", false},
        TRuntimeCase{"RuntimeFolderUnset", TEntry::Socket, "wayland-0", false, "", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TToldMessage {
  QtMsgType Type;
  QString Text;
  bool StartingUp;  // told while the application was being made
};
std::vector<TToldMessage>* Told = nullptr;

void Record(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
  if (Told) Told->push_back({Type, Text, QCoreApplication::startingUp()});
}

// A runtime folder that others may read makes Qt warn while the application
// is made (the folder is the test's own). The warning is held until the
// application stands, then passed on to the handler that was there before,
// once, ahead of what comes after.
TEST(StartUp, MessagesAreHeldThenPassedOnOnce) {
  TTempDir Runtime;
  std::filesystem::permissions(Runtime.Path(), std::filesystem::perms(0755));
  const char* Was = std::getenv("XDG_RUNTIME_DIR");
  const std::string Previous = Was ? Was : "";
  ::setenv("XDG_RUNTIME_DIR", Runtime.Path().c_str(), 1);
  std::vector<TToldMessage> Messages;
  Told = &Messages;
  const QtMessageHandler Before = qInstallMessageHandler(Record);
  std::vector<std::string> Args{"hangman", "-platform", "offscreen"};
  std::vector<char*> Argv;
  for (std::string& Arg : Args) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  int Argc = static_cast<int>(Args.size());
  const auto Getenv = [](const char* Name) -> const char* { return std::getenv(Name); };
  auto App = MakeApplication(Argc, Argv.data(), "hangman", Getenv);
  const bool Made = App != nullptr;
  qWarning("after the start");
  App.reset();
  qInstallMessageHandler(Before);
  Told = nullptr;
  if (Was)
    ::setenv("XDG_RUNTIME_DIR", Previous.c_str(), 1);
  else
    ::unsetenv("XDG_RUNTIME_DIR");

  ASSERT_TRUE(Made);
  QStringList Texts;
  for (const TToldMessage& Message : Messages) Texts << Message.Text;
  ASSERT_GE(Messages.size(), 2u) << Texts.join('\n').toStdString();
  const QString Folder = QString::fromStdString(Runtime.Path());
  EXPECT_TRUE(Texts[0].contains(Folder)) << Texts[0].toStdString();
  EXPECT_EQ(Messages[0].Type, QtWarningMsg);
  EXPECT_FALSE(Messages[0].StartingUp);
  EXPECT_EQ(Texts.filter(Folder).size(), 1) << Texts.join('\n').toStdString();
  EXPECT_EQ(Texts.indexOf("after the start"), Texts.size() - 1);
}

}  // namespace
