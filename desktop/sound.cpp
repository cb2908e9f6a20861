// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that speaks to libcanberra. Run the game with
// QT_LOGGING_RULES="hangman.sound.debug=true" to see what each beep played.
//
// The library is opened at the first beep rather than linked: with the
// libraries it brings (Vorbis, Ogg, TDB, libltdl) it would be loaded and
// relocated at every start, for a sound most games never play.
#include "sound.h"

#include <canberra.h>
#include <dlfcn.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <type_traits>

namespace {

Q_LOGGING_CATEGORY(SoundLog, "hangman.sound", QtInfoMsg)

// The functions of libcanberra the game calls, looked up once it is opened.
struct TCanberra {
  decltype(&ca_context_create) Create = nullptr;
  decltype(&ca_context_change_props) ChangeProps = nullptr;
  decltype(&ca_context_open) Open = nullptr;
  decltype(&ca_context_play) Play = nullptr;
  decltype(&ca_context_destroy) Destroy = nullptr;
  decltype(&ca_strerror) StrError = nullptr;

  // Opens the library; false, with the reason in Error, when it or one of
  // the functions is missing. The library stays loaded for the rest of the
  // run.
  bool Load(QByteArray& Error) {
    void* Library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!Library) {
      Error = dlerror();
      return false;
    }
    const auto Find = [Library, &Error](auto& Function, const char* Name) {
      Function =
          reinterpret_cast<std::remove_reference_t<decltype(Function)>>(dlsym(Library, Name));
      if (!Function && Error.isEmpty()) Error = QByteArray("no ") + Name + " in libcanberra";
    };
    Find(Create, "ca_context_create");
    Find(ChangeProps, "ca_context_change_props");
    Find(Open, "ca_context_open");
    Find(Play, "ca_context_play");
    Find(Destroy, "ca_context_destroy");
    Find(StrError, "ca_strerror");
    return Error.isEmpty();
  }
};

class TCanberraSound : public TSoundLayer {
 public:
  TCanberraSound() = default;
  TCanberraSound(const TCanberraSound&) = delete;
  TCanberraSound& operator=(const TCanberraSound&) = delete;
  ~TCanberraSound() override {
    if (Context) Api.Destroy(Context);
  }

  bool PlayEvent(const char* EventId) override {
    if (!Open() || Unplayable.contains(EventId)) return false;
    // Kept in the sound server's cache: the warning comes again and again.
    const int Result = Api.Play(Context, 0, CA_PROP_EVENT_ID, EventId, CA_PROP_EVENT_DESCRIPTION,
                                "Warning", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    qCDebug(SoundLog, "event sound %s: %s", EventId, Api.StrError(Result));
    // A sound that fails once is not tried again in this run: with no sound
    // device each try costs time and the sound system's complaints, at every
    // key that beeps.
    if (Result != CA_SUCCESS) Unplayable.insert(QByteArray(EventId));
    return Result == CA_SUCCESS;
  }

  void Bell() override {
    qCDebug(SoundLog, "the window system's bell");
    QApplication::beep();
  }

 private:
  // Connects on the first beep, so a game that never beeps never opens a
  // sound device. A failure stands for the rest of the run: every later beep
  // goes straight to the bell instead of trying the sound system again.
  bool Open() {
    if (Context) return true;
    if (Unavailable) return false;
    if (!SoundOutputPresent()) {
      qCDebug(SoundLog, "no event sounds: no sound server and no sound card");
      Unavailable = true;
      return false;
    }
    if (QByteArray Error; !Api.Load(Error)) {
      qCDebug(SoundLog, "no event sounds: %s", Error.constData());
      Unavailable = true;
      return false;
    }
    int Result = Api.Create(&Context);
    if (Result == CA_SUCCESS)
      Result = Api.ChangeProps(Context, CA_PROP_APPLICATION_NAME, "Hangman", CA_PROP_APPLICATION_ID,
                               "hangman", CA_PROP_APPLICATION_ICON_NAME, "hangman", nullptr);
    if (Result == CA_SUCCESS) Result = Api.Open(Context);
    if (Result != CA_SUCCESS) {
      qCDebug(SoundLog, "no event sounds: %s", Api.StrError(Result));
      if (Context) Api.Destroy(Context);
      Context = nullptr;
      Unavailable = true;
      return false;
    }
    return true;
  }

  TCanberra Api;
  ca_context* Context = nullptr;
  bool Unavailable = false;
  QSet<QByteArray> Unplayable;
};

}  // namespace

bool SoundOutputPresent(const QString& DeviceFolder, const QString& SystemSocket) {
  if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
  const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!Runtime.isEmpty() && QFileInfo::exists(Runtime + "/pulse/native")) return true;
  if (QFileInfo::exists(SystemSocket)) return true;
  return !QDir(DeviceFolder).isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

TSoundLayer& DesktopSound() {
  static TCanberraSound Sound;
  return Sound;
}
