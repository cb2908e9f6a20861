// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the SVG icon into a square PNG at build time, for desktops that
// want a bitmap beside the scalable icon.
//
//   hangman-render-icon IN.svg OUT.png SIZE
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  // A build machine may have no display; the renderer needs none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication App(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: hangman-render-icon IN.svg OUT.png SIZE\n");
    return 2;
  }
  const int Size = std::atoi(argv[3]);
  QSvgRenderer Renderer(QString::fromLocal8Bit(argv[1]));
  if (!Renderer.isValid() || Size <= 0) {
    std::fprintf(stderr, "hangman-render-icon: cannot render %s at %s pixels\n", argv[1], argv[3]);
    return 1;
  }
  QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  QPainter Painter(&Image);
  Renderer.render(&Painter);
  Painter.end();
  if (!Image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "hangman-render-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
