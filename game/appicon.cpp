// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include <QString>

// The resource is compiled into a static library: nothing would pull it into
// the program unless its initialiser is called by name. (Outside any
// namespace, as the initialiser's declaration in the macro must be.)
static void RegisterIconResource() { Q_INIT_RESOURCE(hangman); }

QIcon HangmanIcon() {
  static const bool Registered = (RegisterIconResource(), true);
  (void)Registered;
  return QIcon::fromTheme(QStringLiteral("hangman"),
                          QIcon(QStringLiteral(":/hangman/hangman.svg")));
}
