// SPDX-License-Identifier: GPL-3.0-or-later
#include "typeface.h"

#include <QFontDatabase>

QStringList StandInFamilies() {
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
          QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("sans-serif")};
}

QStringList InstalledFamilies(const QStringList& Wanted, const QStringList& Installed) {
  QStringList Found;
  for (const QString& Family : Wanted)
    if (Installed.contains(Family, Qt::CaseInsensitive)) Found << Family;
  return Found.isEmpty() ? Wanted : Found;
}

const QStringList& MsSansSerifFamilies() {
  static const QStringList Families =
      InstalledFamilies(StandInFamilies(), QFontDatabase::families());
  return Families;
}

QFont MsSansSerif(int Pixels, bool Bold) {
  QFont Font;
  Font.setFamilies(MsSansSerifFamilies());
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(Pixels);
  Font.setBold(Bold);
  return Font;
}
