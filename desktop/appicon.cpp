// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstddef>

namespace {

// IconSizes and IconPixels: the SVG icon drawn at each size at build time.
#include "iconpixels.inc"

// Made from pixels drawn at build time: drawing the SVG here cost every
// start some 3 million instructions, and the SVG library.
QIcon BuiltInIcon() {
  QIcon Icon;
  std::size_t Offset = 0;
  for (int Size : IconSizes) {
    const QImage Image(IconPixels + Offset, Size, Size, 4 * Size,
                       QImage::Format_ARGB32_Premultiplied);
    Icon.addPixmap(QPixmap::fromImage(Image));
    Offset += std::size_t(4) * Size * Size;
  }
  return Icon;
}

}  // namespace

QIcon HangmanIcon() {
  const QString Name = QStringLiteral("hangman");
  return QIcon::hasThemeIcon(Name) ? QIcon::fromTheme(Name) : BuiltInIcon();
}
