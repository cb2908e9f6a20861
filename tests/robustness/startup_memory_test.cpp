// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start-up when memory runs out while "HangmanWords.txt" is
// loaded: a message box says so, the dictionary is empty, the window opens,
// and "New Game" says that there is no word. The allocation failure is
// raised from inside the file layer's read through its test hook.
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <new>
#include <string>

#include "boxanswerer.h"
#include "fileio.h"
#include "startup.h"
#include "udict.h"

class TestStartUpMemory : public QObject {
  Q_OBJECT

 private slots:
  void outOfMemoryWhileLoading();
};

void TestStartUpMemory::outOfMemoryWhileLoading() {
  const std::string Path = ExecutableFolder() + "/HangmanWords.txt";
  {
    QFile Words(QFile::decodeName(Path.c_str()));
    QVERIFY(Words.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Words.write("cat house gallows rope noose hangman convict\n");
  }
  SetFileCallHook([](TFileCall Call) -> int {
    if (Call == TFileCall::Read) throw std::bad_alloc();
    return 0;
  });

  TBoxAnswerer Reader;
  {
    TWindows Windows;
    SetFileCallHook({});
    TForm1* MainForm = Windows.MainForm.get();
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    QCOMPARE(Reader.Texts,
             QStringList{"Not enough memory to load " + QFile::decodeName(Path.c_str())});
    QCOMPARE(Reader.Icons.front(), QMessageBox::Critical);
    QVERIFY(MainDic.Words.empty());

    QTest::mouseClick(MainForm->NewGameBtn, Qt::LeftButton);
    QTRY_COMPARE(Reader.Texts.size(), 2);
    QVERIFY2(QRegularExpression("^There is no word of \\d+ letters in the dictionary$")
                 .match(Reader.Texts.back())
                 .hasMatch(),
             qPrintable(Reader.Texts.back()));
    QVERIFY(MainForm->SecretWord.empty());
  }
  QFile::remove(QFile::decodeName(Path.c_str()));
}

QTEST_MAIN(TestStartUpMemory)
#include "startup_memory_test.moc"
