// SPDX-License-Identifier: GPL-3.0-or-later
// What the warning beep sounds through: the desktop's event sounds, else the
// window system's bell. Tests put a layer of their own in its place.
#pragma once

#include <QString>

class TSoundLayer {
 public:
  virtual ~TSoundLayer() = default;
  // Plays the sound theme's event EventId ("dialog-warning", "bell");
  // false when it cannot be played: no sound server, no such sound.
  virtual bool PlayEvent(const char* EventId) = 0;
  // The window system's bell, for when no event sound plays.
  virtual void Bell() = 0;
};

// The freedesktop sound theme through libcanberra, and the toolkit's bell.
TSoundLayer& DesktopSound();

// Whether an event sound has anywhere to go: a sound server (PulseAudio's, or
// PipeWire's in its place, named by $PULSE_SERVER or listening on its socket
// in $XDG_RUNTIME_DIR or system-wide at SystemSocket), or a sound card (an
// entry in DeviceFolder). With neither, libcanberra's ALSA back end prints a
// dozen lines for every sound it tries, and none plays.
bool SoundOutputPresent(const QString& DeviceFolder = QStringLiteral("/dev/snd"),
                        const QString& SystemSocket = QStringLiteral("/run/pulse/native"));
