// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary form and TQtDicUI with real message boxes and the real
// open-file dialog: a watcher answers each modal window the code opens, as a
// person would, and records what it showed.
#include "dicform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <utility>

#include "boxanswerer.h"
#include "qtdicui.h"
#include "recordingui.h"
#include "typeface.h"
#include "udict.h"

namespace {

std::string Native(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

QByteArray ReadBytes(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  QVERIFY(File.open(QIODevice::WriteOnly));
  QCOMPARE(File.write(Bytes), Bytes.size());
}

}  // namespace

class TestDicForm : public QObject {
  Q_OBJECT

 private:
  QString Path(const QString& Name) const { return Dir->path() + "/" + Name; }
  // "@" in an expected text stands for the test's folder.
  QString Expand(QString Text) const { return Text.replace("@", Dir->path() + "/"); }
  QStringList Expand(QStringList Texts) const {
    for (QString& Text : Texts) Text = Expand(Text);
    return Texts;
  }

  std::unique_ptr<QTemporaryDir> Dir;
  std::unique_ptr<TDicForm> Form;

 private slots:
  void init() {
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    MainDic.Words.clear();
    MainDic.BuildIndex();
    MainDic.Loaded = MainDic.Modified = false;
    MainDic.FileName.clear();
    Form = std::make_unique<TDicForm>();
  }
  void cleanup() {
    Form.reset();
    Dir.reset();
  }

  void formAndOpenDialog() {
    QCOMPARE(Form->objectName(), QString("DicForm"));
    QCOMPARE(Form->windowTitle(), QString("DicForm"));
    QCOMPARE(Form->geometry(), QRect(326, 158, 435, 300));
    QCOMPARE(Form->font().families(), MsSansSerifFamilies());
    QCOMPARE(Form->font().pixelSize(), 11);
    QCOMPARE(Form->font().styleHint(), QFont::SansSerif);

    // No file dialog until one is needed: it would write settings at exit.
    QVERIFY(!Form->findChild<QFileDialog*>());
    QFileDialog* Dialog = Form->OpenDialog();
    QCOMPARE(Form->findChild<QFileDialog*>("OpenDialog1"), Dialog);
    QCOMPARE(Form->OpenDialog(), Dialog);
    QCOMPARE(Dialog->windowTitle(), QString("Select a dictionary"));
    QCOMPARE(Dialog->defaultSuffix(), QString("dic"));
    QCOMPARE(Dialog->nameFilters(),
             QStringList({"Dictionaries (*.dic)", "Text files (*.txt)", "Any file (*)"}));
    QCOMPARE(Dialog->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(Dialog->acceptMode(), QFileDialog::AcceptOpen);

    // Given a parent, the form is still a window of its own that stays hidden.
    QWidget Main;
    TDicForm Child(&Main);
    Main.show();
    QVERIFY(Child.isWindow());
    QVERIFY(!Child.isVisible());
  }

  void formRoutesMainDicQuestionsWhileItLives() {
    Form.reset();
    TRecordingUI Before;
    MainDic.UI = &Before;
    {
      TDicForm Scoped;
      QVERIFY(dynamic_cast<TQtDicUI*>(MainDic.UI));
    }
    QCOMPARE(MainDic.UI, static_cast<TDicUI*>(&Before));
    MainDic.UI = nullptr;
  }

  // A message from LoadDic appears in a box with exactly the dictionary's text.
  void loadMessages_data() {
    QTest::addColumn<QByteArray>("bytes");  // the file; empty: no file
    QTest::addColumn<QString>("box");
    QTest::newRow("missing file") << QByteArray() << "Dictionary file @f.dic not found [Ok*]";
    QTest::newRow("damaged packed file") << QByteArray(
                                                "\x80"
                                                "cat\r\n\x80"
                                                "bad\r\n")
                                         << "Dictionary file @f.dic is damaged at line 2 [Ok*]";
  }
  void loadMessages() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, box);
    if (!bytes.isEmpty()) WriteBytes(Path("f.dic"), bytes);
    TBoxAnswerer Answerer({"Ok"}, Dir->path());
    MainDic.LoadDic(Native(Path("f.dic")));
    QCOMPARE(Answerer.Seen, Expand(QStringList{box}));
    QCOMPARE(MainDic.Words.size(), std::size_t{0});
  }

  void overwriteQuestion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("No keeps the file") << "No" << false;
    QTest::newRow("Return takes the default No") << "Return" << false;
    QTest::newRow("Escape is No") << "Escape" << false;
    QTest::newRow("Yes replaces the file") << "Yes" << true;
  }
  void overwriteQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    WriteBytes(Path("words.txt"), "Dog cat\n");
    MainDic.LoadDic(Native(Path("words.txt")));
    const QByteArray Old("old\0\xff\r\nbytes", 12);
    WriteBytes(Path("f.dic"), Old);

    TBoxAnswerer Answerer({answer}, Dir->path());
    MainDic.SaveDic(Native(Path("f.dic")));
    QCOMPARE(Answerer.Seen, Expand(QStringList{"Overwrite @f.dic? [Yes No*]"}));
    QCOMPARE(ReadBytes(Path("f.dic")), replaced ? QByteArray("\x80"
                                                             "cat\r\n\x80"
                                                             "dog\r\n")
                                                : Old);
  }

  // Closing the form offers to save a modified dictionary; Cancel, a save
  // declined at the overwrite question, or a save that fails, keeps it open.
  void closeQuery_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("folderGone");  // the dictionary's folder vanished since the load
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");

    const QString Save = "Save @words.txt? [Yes* No Cancel]";
    const QString Overwrite = "Overwrite @words.txt? [Yes No*]";
    QTest::newRow("unmodified closes without a question")
        << false << false << QStringList() << QStringList() << true << false;
    QTest::newRow("Cancel keeps the form open")
        << true << false << QStringList{"Cancel"} << QStringList{Save} << false << false;
    QTest::newRow("Escape is Cancel")
        << true << false << QStringList{"Escape"} << QStringList{Save} << false << false;
    QTest::newRow("No closes without saving")
        << true << false << QStringList{"No"} << QStringList{Save} << true << false;
    QTest::newRow("Yes and overwrite Yes saves and closes")
        << true << false << QStringList{"Yes", "Yes"} << QStringList{Save, Overwrite} << true
        << true;
    QTest::newRow("Yes and overwrite No keeps the form open, unsaved")
        << true << false << QStringList{"Yes", "No"} << QStringList{Save, Overwrite} << false
        << false;
    QTest::newRow("failed save reports the error and keeps the form open")
        << true << true << QStringList{"Yes", "Ok"}
        << QStringList{Save, "Cannot write @words.txt: No such file or directory [Ok*]"} << false
        << false;
  }
  void closeQuery() {
    QFETCH(bool, modified);
    QFETCH(bool, folderGone);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QByteArray Plain("Dog cat\n");
    WriteBytes(Path("words.txt"), Plain);
    MainDic.LoadDic(Native(Path("words.txt")));
    MainDic.Modified = modified;
    if (folderGone) QVERIFY(Dir->remove());

    TBoxAnswerer Answerer(answers, Dir->path());
    QCOMPARE(Form->close(), closed);
    QCOMPARE(Answerer.Seen, Expand(boxes));
    QCOMPARE(MainDic.Modified, modified && !saved);
    if (!folderGone)
      QCOMPARE(ReadBytes(Path("words.txt")), saved ? QByteArray("\x80"
                                                                "cat\r\n\x80"
                                                                "dog\r\n")
                                                   : Plain);
  }

  // LoadDic with no name runs OpenDialog1 and loads the file chosen there.
  void chooseFile_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("words");
    QTest::newRow("accepted file is loaded")
        << QStringList{"Open:words.txt"} << QStringList{"File dialog: Select a dictionary"} << 2;
    QTest::newRow("cancelled dialog finds no file")
        << QStringList{"Reject", "Ok"}
        << QStringList{"File dialog: Select a dictionary", "Dictionary file  not found [Ok*]"} << 0;
  }
  void chooseFile() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(int, words);
    WriteBytes(Path("words.txt"), "Dog cat\n");
    TBoxAnswerer Answerer(answers, Dir->path());
    MainDic.LoadDic("");
    QCOMPARE(Answerer.Seen, boxes);
    QCOMPARE(MainDic.Words.size(), static_cast<std::size_t>(words));
    if (words > 0) QCOMPARE(MainDic.FileName, Native(Path("words.txt")));
  }

  // TQtDicUI on its own, as the game uses it before the form exists.
  void uiAnswers_data() {
    QTest::addColumn<bool>("threeButtons");  // AskYesNoCancel, else ConfirmYesNo
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");  // TAnswer; ConfirmYesNo's true is Yes
    QTest::newRow("confirm Yes") << false << "Yes" << int(TAnswer::Yes);
    QTest::newRow("confirm No") << false << "No" << int(TAnswer::No);
    QTest::newRow("confirm Escape") << false << "Escape" << int(TAnswer::No);
    QTest::newRow("ask Yes") << true << "Yes" << int(TAnswer::Yes);
    QTest::newRow("ask Return takes Yes") << true << "Return" << int(TAnswer::Yes);
    QTest::newRow("ask No") << true << "No" << int(TAnswer::No);
    QTest::newRow("ask Cancel") << true << "Cancel" << int(TAnswer::Cancel);
    QTest::newRow("ask Escape") << true << "Escape" << int(TAnswer::Cancel);
  }
  void uiAnswers() {
    QFETCH(bool, threeButtons);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QWidget Parent;
    TQtDicUI UI(&Parent);
    TBoxAnswerer Answerer({answer}, Dir->path());
    const TAnswer Got = threeButtons                      ? UI.AskYesNoCancel("Save w?")
                        : UI.ConfirmYesNo("Overwrite w?") ? TAnswer::Yes
                                                          : TAnswer::No;
    QCOMPARE(int(Got), result);
    QCOMPARE(Answerer.Seen.size(), 1);
    QCOMPARE(Answerer.Parents, QList<QWidget*>{&Parent});
  }

  void uiWithoutDialogChoosesNothing() {
    TBoxAnswerer Answerer({}, Dir->path());
    QCOMPARE(TQtDicUI().ChooseFile(), std::string());
    QVERIFY(Answerer.Seen.isEmpty());
  }
};

QTEST_MAIN(TestDicForm)
#include "dicform_test.moc"
