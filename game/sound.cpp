// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that speaks to libcanberra. Run the game with
// QT_LOGGING_RULES="hangman.sound.debug=true" to see what each beep played.
#include "sound.h"

#include <canberra.h>

#include <QApplication>
#include <QLoggingCategory>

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
    if (!Open()) return false;
    const int Result = ca_context_play(Context, 0, CA_PROP_EVENT_ID, EventId,
                                       CA_PROP_EVENT_DESCRIPTION, "Warning", nullptr);
    qCDebug(SoundLog, "event sound %s: %s", EventId, ca_strerror(Result));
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
};

}  // namespace

TSoundLayer& DesktopSound() {
  static TCanberraSound Sound;
  return Sound;
}
