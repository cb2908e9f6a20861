// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace {

struct TButtonName {
  QMessageBox::StandardButton Button;
  const char* Name;
};
constexpr TButtonName ButtonNames[] = {{QMessageBox::Ok, "Ok"},
                                       {QMessageBox::Yes, "Yes"},
                                       {QMessageBox::No, "No"},
                                       {QMessageBox::Cancel, "Cancel"}};

QString Describe(QWidget* Modal) {
  if (auto* Dialog = qobject_cast<QFileDialog*>(Modal))
    return "File dialog: " + Dialog->windowTitle();
  auto* Box = qobject_cast<QMessageBox*>(Modal);
  if (!Box) return "Unexpected window: " + QString(Modal->metaObject()->className());
  QStringList Buttons;
  for (const auto& [Button, Name] : ButtonNames) {
    if (!Box->button(Button)) continue;
    const bool IsDefault = Box->defaultButton() == Box->button(Button);
    Buttons << QString(Name) + (IsDefault ? "*" : "");
  }
  return Box->text() + " [" + Buttons.join(' ') + "]";
}

}  // namespace

TBoxAnswerer::TBoxAnswerer(QStringList Answers_, QString Folder_)
    : Answers(std::move(Answers_)), Folder(std::move(Folder_)) {
  // A modal window runs an event loop of its own, in which the timer fires.
  connect(&Timer, &QTimer::timeout, this, &TBoxAnswerer::Answer);
  Timer.start(5);
}

void TBoxAnswerer::Answer() {
  QWidget* Modal = QApplication::activeModalWidget();
  if (!Modal || !Modal->isVisible()) return;
  if (LeaveDialogs && !qobject_cast<QFileDialog*>(Modal) && !qobject_cast<QMessageBox*>(Modal))
    return;
  Seen << Describe(Modal);
  Parents << Modal->parentWidget();
  auto* Dialog = qobject_cast<QFileDialog*>(Modal);
  auto* Box = qobject_cast<QMessageBox*>(Modal);
  if (Box) {
    Texts << Box->text();
    Icons << Box->icon();
  }
  const QString Next = Answers.isEmpty() ? QString("Escape") : Answers.takeFirst();
  if (Dialog && Next.startsWith("Open:")) {
    // selectFile leaves the name field alone while it has the focus, as it
    // would be a person's typing.
    if (QWidget* Focus = Dialog->focusWidget()) Focus->clearFocus();
    Dialog->selectFile(Folder + "/" + Next.mid(5));
    static_cast<QDialog*>(Dialog)->accept();  // QFileDialog's own is protected
  } else if (Dialog) {
    Dialog->reject();
  } else if (Next == "Return" || Next == "Escape" || !Box) {
    QTest::keyClick(Modal, Next == "Return" ? Qt::Key_Return : Qt::Key_Escape);
  } else {
    QAbstractButton* Target = nullptr;
    for (const auto& [Button, Name] : ButtonNames)
      if (Next == Name) Target = Box->button(Button);
    if (Target)
      QTest::mouseClick(Target, Qt::LeftButton);
    else
      QTest::keyClick(Modal, Qt::Key_Escape);
  }
}

QStringList AnswerMessages(const std::function<void()>& Action) {
  TBoxAnswerer Answerer;
  Action();
  return Answerer.Texts;
}
