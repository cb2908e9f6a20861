// SPDX-License-Identifier: GPL-3.0-or-later
#include "display.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

bool IsSet(const char* Value) { return Value && *Value; }

bool HasX11(const std::function<const char*(const char*)>& Getenv) {
  return IsSet(Getenv("DISPLAY"));
}

// A Wayland client connects to WAYLAND_DISPLAY, a socket handed over in
// WAYLAND_SOCKET, or else "wayland-0" in the runtime folder.
bool HasWayland(const std::function<const char*(const char*)>& Getenv) {
  if (IsSet(Getenv("WAYLAND_DISPLAY")) || IsSet(Getenv("WAYLAND_SOCKET"))) return true;
  const char* Runtime = Getenv("XDG_RUNTIME_DIR");
  std::error_code Error;
  return IsSet(Runtime) &&
         std::filesystem::is_socket(std::filesystem::path(Runtime) / "wayland-0", Error);
}

}  // namespace

std::string NoDisplayReason(const std::string& Platform,
                            const std::function<const char*(const char*)>& Getenv) {
  std::string Names = Platform;
  if (Names.empty() && IsSet(Getenv("QT_QPA_PLATFORM"))) Names = Getenv("QT_QPA_PLATFORM");
  if (Names.empty()) {
    if (HasX11(Getenv) || HasWayland(Getenv)) return {};
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }
  // A list such as "wayland;xcb" is tried in order; each name may carry
  // ":options". Platforms that need no display server (offscreen, vnc,
  // eglfs...) are left to Qt.
  std::size_t Start = 0;
  std::string Tried;
  for (;;) {
    const std::size_t End = Names.find(';', Start);
    std::string Name = Names.substr(Start, End == std::string::npos ? End : End - Start);
    Name = Name.substr(0, Name.find(':'));
    if (Name == "xcb") {
      if (HasX11(Getenv)) return {};
      Tried += Tried.empty() ? "DISPLAY" : " nor DISPLAY";
    } else if (Name.rfind("wayland", 0) == 0) {
      if (HasWayland(Getenv)) return {};
      Tried += Tried.empty() ? "WAYLAND_DISPLAY" : " nor WAYLAND_DISPLAY";
    } else if (!Name.empty()) {
      return {};
    }
    if (End == std::string::npos) break;
    Start = End + 1;
  }
  if (Tried.empty()) return {};
  return "no display for the platform " + Names + " (" + Tried + " is not set)";
}

namespace {

// While the application is made: Qt's messages are held back, and the fatal
// one that ends a platform which could not start becomes the game's line.
QtMessageHandler PreviousHandler = nullptr;
struct THeldMessage {
  QtMsgType Type;
  QByteArray Category;
  QString Text;
};
QList<THeldMessage>* HeldMessages = nullptr;
const std::string* ProgramName = nullptr;
const std::function<const char*(const char*)>* DisplayGetenv = nullptr;

// Where XDG_RUNTIME_DIR is unset (root after su, a bare session), Qt warns
// at each look at the runtime folder, then makes a private one of its own
// in /tmp, which does for the game: the warning tells the player nothing.
bool IsRuntimeFolderNotice(const QString& Text) {
  return Text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// Once the application runs: every message but that one, as Qt would.
void PassMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (!IsRuntimeFolderNotice(Text)) PreviousHandler(Type, Context, Text);
}

void HoldMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type == QtFatalMsg) {
    const char* Display = (*DisplayGetenv)("DISPLAY");
    const char* Wayland = (*DisplayGetenv)("WAYLAND_DISPLAY");
    std::string Named;
    if (IsSet(Display)) Named += std::string(" DISPLAY=") + Display;
    if (IsSet(Wayland)) Named += std::string(" WAYLAND_DISPLAY=") + Wayland;
    std::fprintf(stderr, "%s: cannot open a window: no display could be reached%s\n",
                 ProgramName->c_str(), Named.empty() ? "" : (" (" + Named.substr(1) + ")").c_str());
    std::fflush(stderr);
    std::_Exit(NoDisplayExitCode);
  }
  if (HeldMessages && !IsRuntimeFolderNotice(Text))
    HeldMessages->append({Type, QByteArray(Context.category), Text});
}

}  // namespace

std::unique_ptr<QApplication> MakeApplication(
    int& argc, char* argv[], const std::string& Program,
    const std::function<const char*(const char*)>& Getenv) {
  QList<THeldMessage> Held;
  ProgramName = &Program;
  DisplayGetenv = &Getenv;
  HeldMessages = &Held;
  PreviousHandler = qInstallMessageHandler(HoldMessage);
  auto App = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(PassMessage);
  HeldMessages = nullptr;
  ProgramName = nullptr;
  DisplayGetenv = nullptr;
  // The application started: what Qt said meanwhile goes out after all.
  for (const THeldMessage& Message : Held) {
    const QMessageLogContext Context(nullptr, 0, nullptr, Message.Category.constData());
    PreviousHandler(Message.Type, Context, Message.Text);
  }
  return App;
}
