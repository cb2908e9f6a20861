// SPDX-License-Identifier: GPL-3.0-or-later
#include "beep.h"

#include "sound.h"

namespace {
int Beeps = 0;
TSoundLayer* Layer = nullptr;  // nullptr: DesktopSound()
}  // namespace

void WarningBeep() {
  ++Beeps;
  TSoundLayer& Sound = Layer ? *Layer : DesktopSound();
  if (!Sound.PlayEvent("dialog-warning") && !Sound.PlayEvent("bell")) Sound.Bell();
}

int BeepCount() { return Beeps; }

TSoundLayer* UseSoundLayer(TSoundLayer* NewLayer) {
  TSoundLayer* Previous = Layer;
  Layer = NewLayer;
  return Previous;
}
