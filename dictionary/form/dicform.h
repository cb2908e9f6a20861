// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's hidden form: it holds the open-file dialog that LoadDic
// runs when given no file name, routes MainDic's questions to message boxes
// while it exists, and offers to save a modified dictionary when closed.
#pragma once

#include <QWidget>
#include <memory>

class QCloseEvent;
class QFileDialog;
class TDicUI;
class TQtDicUI;

class TDicForm : public QWidget {
  Q_OBJECT

 public:
  explicit TDicForm(QWidget* parent = nullptr);
  ~TDicForm() override;

  // CanClose becomes false only when MainDic is loaded and modified and the
  // "Save ...?" question is answered Cancel.
  void FormCloseQuery(bool& CanClose);

  // The open-file dialog, made on first use: a file dialog reads and, when
  // destroyed, writes the toolkit's settings, which a game that never asks
  // for a file should not do.
  QFileDialog* OpenDialog();
  QFileDialog* OpenDialog1 = nullptr;  // owned by the form; null until first use

 protected:
  void closeEvent(QCloseEvent* Event) override;

 private:
  std::unique_ptr<TQtDicUI> DicUI;
  TDicUI* PreviousUI = nullptr;  // MainDic's UI before this form took over
};

extern TDicForm* DicForm;
