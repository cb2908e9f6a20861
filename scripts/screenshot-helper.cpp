// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the game's window filling the screen, starts a game with a seeded
// generator and types a few letters into it with real key events, then
// prints "ready" and waits to be photographed (scripts/screenshot.sh).
//
//   hangman-screenshot <words file> <seed> <level> <letters>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "form1.h"
#include "letterband.h"
#include "letterkey.h"
#include "stderrui.h"
#include "udict.h"

namespace {

void TypeKey(QWidget* Target, QChar Letter) {
  const auto Key = static_cast<int>(Qt::Key_A + (Letter.toUpper().unicode() - 'A'));
  QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, QString(Letter));
  QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier, QString(Letter));
  QApplication::sendEvent(Target, &Press);
  QApplication::sendEvent(Target, &Release);
}

// A click of the band's key for Letter, as the mouse makes one.
void ClickKey(TForm1& Form, QChar Letter) {
  QWidget* Key = Form.Band->Key(static_cast<char>(Letter.toUpper().unicode()));
  if (!Key || !Key->isVisible()) return;
  const QPointF At = QRectF(Key->rect()).center();
  QMouseEvent Press(QEvent::MouseButtonPress, At, Key->mapToGlobal(At), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent Release(QEvent::MouseButtonRelease, At, Key->mapToGlobal(At), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Key, &Press);
  QApplication::sendEvent(Key, &Release);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication App(argc, argv);
  if (argc != 5) {
    std::cerr << "usage: hangman-screenshot <words file> <seed> <level> <letters>\n";
    return 2;
  }
  // What the load says goes to the standard error, not into a box.
  TStderrUI UI;
  MainDic.UI = &UI;
  TForm1 Form(std::string(argv[1]), nullptr);
  Form1 = &Form;
  MainDic.UI = nullptr;

  Form.Random.seed(static_cast<unsigned>(std::stoul(argv[2])));
  Form.Levelbar->setValue(std::stoi(argv[3]));
  // No window manager runs under Xvfb to maximise the window: fill the screen.
  Form.setGeometry(Form.screen()->availableGeometry());
  Form.showMaximized();
  Form.NewGameBtn->click();
  // SHOT_CLICK set: the letters are clicked on the letter keys instead.
  // From the event loop, so that a lost game's message box is photographed.
  const bool Click = qEnvironmentVariableIsSet("SHOT_CLICK");
  const QString Letters = QString::fromLocal8Bit(argv[4]);
  QTimer::singleShot(0, [&Form, Click, Letters] {
    for (QChar Letter : Letters) Click ? ClickKey(Form, Letter) : TypeKey(Form.Edit1, Letter);
  });
  std::cerr << "secret word: " << Form.SecretWord << '\n';

  QTimer::singleShot(500, [] {
    std::printf("ready\n");
    std::fflush(stdout);
  });
  QTimer::singleShot(60000, &App, &QApplication::quit);  // in case no one stops it
  const int Result = QApplication::exec();
  Form1 = nullptr;
  return Result;
}
