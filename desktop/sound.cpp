// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that speaks to libcanberra. Run the game with
// QT_LOGGING_RULES="hangman.sound.debug=true" to see what each beep played.
#include "sound.h"

#include <canberra.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

namespace {

Q_LOGGING_CATEGORY(SoundLog, "hangman.sound", QtInfoMsg)

class TCanberraSound : public TSoundLayer {
 public:
  TCanberraSound() = default;
  TCanberraSound(const TCanberraSound&) = delete;
  TCanberraSound& operator=(const TCanberraSound&) = delete;
  ~TCanberraSound() override {
    if (Context) ca_context_destroy(Context);
  }

  bool PlayEvent(const char* EventId) override {
    if (!Open() || Unplayable.contains(EventId)) return false;
    // Kept in the sound server's cache: the warning comes again and again.
    const int Result =
        ca_context_play(Context, 0, CA_PROP_EVENT_ID, EventId, CA_PROP_EVENT_DESCRIPTION, "Warning",
                        CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    qCDebug(SoundLog, "event sound %s: %s", EventId, ca_strerror(Result));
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
    int Result = ca_context_create(&Context);
    if (Result == CA_SUCCESS)
      Result = ca_context_change_props(Context, CA_PROP_APPLICATION_NAME, "Hangman",
                                       CA_PROP_APPLICATION_ID, "hangman",
                                       CA_PROP_APPLICATION_ICON_NAME, "hangman", nullptr);
    if (Result == CA_SUCCESS) Result = ca_context_open(Context);
    if (Result != CA_SUCCESS) {
      qCDebug(SoundLog, "no event sounds: %s", ca_strerror(Result));
      if (Context) ca_context_destroy(Context);
      Context = nullptr;
      Unavailable = true;
      return false;
    }
    return true;
  }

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
