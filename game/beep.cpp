#include "beep.h"

#include <QApplication>

namespace {
int Beeps = 0;
}

void WarningBeep() {
  ++Beeps;
  QApplication::beep();
}

int BeepCount() { return Beeps; }
