// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's questions put to a person in Qt message boxes, and its
// open-file dialog. Independent of any form, so the game can give it to
// MainDic for the start-up load before the dictionary form exists.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "udict.h"

class QFileDialog;
class QWidget;

class TQtDicUI : public TDicUI {
 public:
  // Parent: the widget the boxes are centred on (may be null). OpenDialog:
  // gives the dialog ChooseFile runs, made when first needed (may be empty or
  // give null: no file is chosen).
  explicit TQtDicUI(QWidget* Parent = nullptr, std::function<QFileDialog*()> OpenDialog = nullptr);

  void ShowMessage(const std::string& Text) override;
  bool ConfirmYesNo(const std::string& Text) override;
  TAnswer AskYesNoCancel(const std::string& Text) override;
  // The file selected in the dialog, in the system's file name encoding;
  // "" when the dialog is cancelled or there is none.
  std::string ChooseFile() override;

 private:
  QPointer<QWidget> Parent;
  std::function<QFileDialog*()> OpenDialog;
};
