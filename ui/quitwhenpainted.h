// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's stopwatch: installed as an event filter on a
// window, it quits the application once that window has been painted for the
// first time, after running OnPainted (which says so on standard output).
#pragma once

#include <QObject>
#include <functional>

class TQuitWhenPainted : public QObject {
 public:
  explicit TQuitWhenPainted(std::function<void()> OnPainted);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  std::function<void()> OnPainted;
  bool Quitting = false;
};
