// SPDX-License-Identifier: GPL-3.0-or-later
#include "typeface.h"

#include <QStringList>

QFont MsSansSerif(int Pixels, bool Bold) {
  QFont Font;
  Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("sans-serif")});
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(Pixels);
  Font.setBold(Bold);
  return Font;
}
