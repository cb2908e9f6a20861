// SPDX-License-Identifier: GPL-3.0-or-later
// What a file dialog offered as it opened: installed as its event filter,
// it keeps the filter selected and the list of filters at its Show.
#pragma once

#include <QEvent>
#include <QFileDialog>
#include <QObject>
#include <QStringList>

class TFilterSeen : public QObject {
 public:
  QString Filter;
  QStringList Filters;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Show) {
      Filter = static_cast<QFileDialog*>(Watched)->selectedNameFilter();
      Filters = static_cast<QFileDialog*>(Watched)->nameFilters();
    }
    return false;
  }
};
