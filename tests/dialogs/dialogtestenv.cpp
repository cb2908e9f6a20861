#include "dialogtestenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "form1.h"
#include "udict.h"

void UseWords(std::initializer_list<TTestWord> Words) {
  MainDic.Words.clear();
  std::string Prev;
  for (const TTestWord& W : Words) {
    MainDic.Words.push_back(PackEntry(Prev, W.Text, W.Flag40, W.Flag20, W.Flag10));
    Prev = W.Text;
  }
  MainDic.IndexDirty = true;
}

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

QStringList AnswerMessages(const std::function<void()>& Action) {
  QStringList Texts;
  QTimer Hand;
  Hand.setInterval(0);
  QObject::connect(&Hand, &QTimer::timeout, [&Texts] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!Box || !Box->isVisible()) return;
    Texts << Box->text();
    QAbstractButton* Ok = Box->button(QMessageBox::Ok);
    if (Ok)
      QTest::mouseClick(Ok, Qt::LeftButton);
    else
      Box->close();
  });
  Hand.start();
  Action();
  Hand.stop();
  return Texts;
}
