// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>

#include "appicon.h"
#include "focusring.h"
#include "form1.h"
#include "minimumsize.h"

void FitToDesktop(TForm1& Form) {
  // The program gives the application its icon before any window exists;
  // a window made without it (as in a test) gets its own.
  if (QApplication::windowIcon().isNull()) Form.setWindowIcon(HangmanIcon());

  // Outside a dialog a button answers only Space unless it is auto-default;
  // in a plain window that changes nothing else.
  Form.NewGameBtn->setAutoDefault(true);
  // A click or drag on the trackbar leaves the focus where it was, in the
  // letter box during a game, so the next letter typed is not lost.
  Form.Levelbar->setFocusPolicy(Qt::TabFocus);
  new TFocusRing(&Form, {Form.NewGameBtn, Form.Levelbar});  // owned by Form

  // Grows the window just enough when the fonts at hand need more room than
  // the size it opens at.
  Form.setMinimumSize(MinimumWindowSize(Form));
}
