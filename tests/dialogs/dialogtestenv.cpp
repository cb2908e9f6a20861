// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogtestenv.h"

#include <QSlider>
#include <QTest>

#include "form1.h"
#include "udict.h"

void MakeForm1() {
  if (!Form1) AnswerMessages([] { Form1 = new TForm1; });
}

void FreeForm1() {
  delete Form1;
  Form1 = nullptr;
}

void SetLevel(int Level) {
  auto* Levelbar = Form1->findChild<QSlider*>(QStringLiteral("Levelbar"));
  QVERIFY(Levelbar);
  Levelbar->setValue(Level);
}
