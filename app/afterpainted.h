// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up work a window need not wait for: installed as an event filter on
// the window, it runs Work once, in the first idle moment after the window
// has been painted for the first time (after whatever that paint set going).
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class TAfterPainted : public QObject {
 public:
  explicit TAfterPainted(std::function<void()> Work) : Work(std::move(Work)) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Started) {
      Started = true;
      // Two turns of the event loop: the paint is flushed to the screen
      // first, then what the paint queued runs, then the work.
      QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, Work); });
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  std::function<void()> Work;
  bool Started = false;
};
