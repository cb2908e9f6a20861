// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the main window's New Game to another handler: the window's own is
// disconnected, so one click starts one game, of the caller's kind.
#pragma once

#include <QPushButton>

#include "form1.h"

template <class THandler>
void RouteNewGame(TForm1& Form, THandler* Handler, void (THandler::*Click)()) {
  QObject::disconnect(Form.NewGameBtn, &QPushButton::clicked, &Form, nullptr);
  QObject::connect(Form.NewGameBtn, &QPushButton::clicked, Handler, Click);
}
