// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

// The resource is compiled into a static library: nothing would pull it into
// the program unless its initialiser is called by name. (Outside any
// namespace, as the initialiser's declaration in the macro must be.)
static void RegisterIconResource() { Q_INIT_RESOURCE(hangman); }

namespace {

// Drawn here rather than left to Qt's SVG icon plugin, so that the program's
// own icon needs nothing but the SVG library it links.
QIcon BuiltInIcon() {
  static const bool Registered = (RegisterIconResource(), true);
  (void)Registered;
  QSvgRenderer Renderer(QStringLiteral(":/hangman/hangman.svg"));
  QIcon Icon;
  for (int Size : {16, 24, 32, 48, 64, 128}) {
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(Qt::transparent);
    QPainter Painter(&Pixmap);
    Renderer.render(&Painter);
    Painter.end();
    Icon.addPixmap(Pixmap);
  }
  return Icon;
}

}  // namespace

QIcon HangmanIcon() {
  const QString Name = QStringLiteral("hangman");
  return QIcon::hasThemeIcon(Name) ? QIcon::fromTheme(Name) : BuiltInIcon();
}
