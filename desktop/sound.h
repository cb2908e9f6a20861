// SPDX-License-Identifier: GPL-3.0-or-later
// What the warning beep sounds through: the desktop's event sounds, else the
// window system's bell. Tests put a layer of their own in its place.
#pragma once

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
