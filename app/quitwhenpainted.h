// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's stopwatch: installed as an event filter on a
// window, it quits the application once that window has been painted for the
// first time, after running OnPainted (which says so on standard output).
// Header-only, so that the benchmark's bare windows can time themselves the
// same way without linking the game.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class TQuitWhenPainted : public QObject {
 public:
  explicit TQuitWhenPainted(std::function<void()> OnPainted) : OnPainted(std::move(OnPainted)) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Quitting) {
      Quitting = true;
      if (OnPainted) OnPainted();
      // Once the paint has finished, not inside it.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  std::function<void()> OnPainted;
  bool Quitting = false;
};
