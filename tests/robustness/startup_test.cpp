// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start-up with a bad "HangmanWords.txt" beside the executable:
// missing, empty, a damaged packed file, a folder, or huge. The window must
// open, the load's message must be shown in a real box, and "New Game" must
// then say that there is no word rather than start a game without one.
//
// The game reads its words from the folder of the running executable, so the
// test arranges the file beside itself, removes it afterwards, and builds the
// windows in-process as the program's start-up does.
#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>

#include "afterpainted.h"
#include "beep.h"
#include "boxanswerer.h"
#include "sound.h"
#include "udict.h"

namespace {

QString WordsPath() { return QCoreApplication::applicationDirPath() + "/HangmanWords.txt"; }

void RemoveWords() {
  const QString Path = WordsPath();
  QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (QFileInfo(Path).isDir())
    QDir(Path).removeRecursively();
  else
    QFile::remove(Path);
}

void WriteWords(const QByteArray& Bytes) {
  QFile File(WordsPath());
  QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(File.write(Bytes), Bytes.size());
}

// 50 MB of text: whole words of 3 to 10 letters, or no letter at all.
QByteArray Huge(bool WithWords) {
  const QByteArray Unit = WithWords ? QByteArray("cat house gallows rope noose hangman convict ")
                                    : QByteArray("0123456789 ,.;:-!?\r\n");
  QByteArray Bytes = Unit;
  while (Bytes.size() < 50 * 1024 * 1024) Bytes += Bytes;
  return Bytes;
}

// The beeps of the test are counted, never heard.
class TSilentSound : public TSoundLayer {
 public:
  bool PlayEvent(const char*) override { return true; }
  void Bell() override {}
};

}  // namespace

class TestStartUpFaults : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RemoveWords();
    UseSoundLayer(&Silent);
  }
  void cleanupTestCase() { UseSoundLayer(nullptr); }
  void cleanup() { RemoveWords(); }

  void startUp_data();
  void startUp();
  void dialogsMadeOnceShown();

 private:
  TSilentSound Silent;
};

void TestStartUpFaults::startUp_data() {
  QTest::addColumn<QString>("Kind");
  QTest::addColumn<QString>("LoadMessage");  // %1: the file's path; empty: no box
  QTest::addColumn<int>("LoadIcon");
  QTest::addColumn<bool>("HasWords");

  const int Info = QMessageBox::Information, Critical = QMessageBox::Critical;
  QTest::newRow("missing") << "missing"
                           << "Dictionary file %1 not found" << Info << false;
  QTest::newRow("empty") << "empty"
                         << "" << 0 << false;
  QTest::newRow("damaged packed") << "damaged"
                                  << "Dictionary file %1 is damaged at line 2" << Info << false;
  QTest::newRow("folder") << "folder" << QString("Cannot read %1: ") + std::strerror(EISDIR)
                          << Critical << false;
  QTest::newRow("huge without a letter") << "huge-empty"
                                         << "" << 0 << false;
  QTest::newRow("huge word list") << "huge-words"
                                  << "" << 0 << true;
}

void TestStartUpFaults::startUp() {
  QFETCH(QString, Kind);
  QFETCH(QString, LoadMessage);
  QFETCH(int, LoadIcon);
  QFETCH(bool, HasWords);

  if (Kind == "empty") WriteWords({});
  if (Kind == "damaged")
    WriteWords(
        "\x80"
        "cat\r\n\x80"
        "can\r\n");
  if (Kind == "folder") {
    QVERIFY(QDir().mkpath(WordsPath()));
    QFile Inside(WordsPath() + "/words.txt");
    QVERIFY(Inside.open(QIODevice::WriteOnly));
  }
  if (Kind == "huge-empty") WriteWords(Huge(false));
  if (Kind == "huge-words") WriteWords(Huge(true));

  // The start-up: the main window, which loads the words, then the hidden
  // secret-word dialog, dictionary form and letter-placement dialog.
  TBoxAnswerer Reader;
  TWindows Windows;
  TForm1* MainForm = Windows.MainForm.get();
  QCOMPARE(Form1, MainForm);
  QCOMPARE(GetWordDlg, Windows.WordDialog.get());
  QCOMPARE(DicForm, Windows.DictionaryForm.get());
  QCOMPARE(HumanScoreDlg, Windows.ScoreDialog.get());
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));
  QVERIFY(GetWordDlg->isHidden() && DicForm->isHidden() && HumanScoreDlg->isHidden());

  if (LoadMessage.isEmpty()) {
    QCOMPARE(Reader.Texts.size(), 0);
  } else {
    QCOMPARE(Reader.Texts.size(), 1);
    QCOMPARE(Reader.Texts[0], LoadMessage.arg(WordsPath()));
    QCOMPARE(static_cast<int>(Reader.Icons[0]), LoadIcon);
  }
  QCOMPARE(MainDic.Words.empty(), !HasWords);

  // New Game, with the mouse.
  const auto Boxes = Reader.Texts.size();
  QTest::mouseClick(MainForm->NewGameBtn, Qt::LeftButton);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  if (HasWords) {
    QCOMPARE(Reader.Texts.size(), Boxes);
    QVERIFY(!MainForm->Edit1->isReadOnly());
    QCOMPARE(MainForm->WordLbl->text(),
             QString("_ ").repeated(static_cast<int>(MainForm->SecretWord.size())));
    QVERIFY(MainForm->SecretWord.size() >= 3);
  } else {
    QCOMPARE(Reader.Texts.size(), Boxes + 1);
    const QRegularExpression Expected("^There is no word of (\\d+) letters in the dictionary$");
    const QRegularExpressionMatch Match = Expected.match(Reader.Texts.back());
    QVERIFY2(Match.hasMatch(), qPrintable(Reader.Texts.back()));
    // The length is drawn from a little over half the level up to the level.
    const int Length = Match.captured(1).toInt();
    const int Level = MainForm->Levelbar->value();
    QVERIFY(Length >= (Level + 1) / 2 + 1 && Length <= Level);
    QVERIFY(MainForm->Edit1->isReadOnly());
    QVERIFY(MainForm->SecretWord.empty());

    // A letter typed now only beeps: nothing is guessed, nothing drawn.
    const int Beeps = BeepCount();
    QTest::keyClick(MainForm->Edit1, Qt::Key_E);
    QCOMPARE(BeepCount(), Beeps + 1);
    QCOMPARE(MainForm->PiecesDrawn, 0);
    QVERIFY(MainForm->Guessed.none());
    QCOMPARE(MainForm->DeadLbl->text(), QString());
  }

  HumanScoreDlg = nullptr;
  DicForm = nullptr;
  GetWordDlg = nullptr;
  Form1 = nullptr;
}

// A run that plays the computer's word leaves the other ways' dialogs until
// its window has been painted; then they are made once, hidden, the globals
// on them, and the window's start-up is as it would be without them.
void TestStartUpFaults::dialogsMadeOnceShown() {
  TWindows Windows(std::nullopt, TWindows::TDialogs::Later);
  QCOMPARE(Form1, Windows.MainForm.get());
  QCOMPARE(DicForm, Windows.DictionaryForm.get());
  TAfterPainted Later([&Windows] { Windows.MakeLaterDialogs(); });
  Windows.MainForm->installEventFilter(&Later);
  QCoreApplication::processEvents();
  QVERIFY(!Windows.WordDialog && !Windows.ScoreDialog);
  QVERIFY(!GetWordDlg && !HumanScoreDlg);

  Windows.MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(Windows.MainForm.get()));
  QTRY_VERIFY(Windows.WordDialog && Windows.ScoreDialog);
  QCOMPARE(GetWordDlg, Windows.WordDialog.get());
  QCOMPARE(HumanScoreDlg, Windows.ScoreDialog.get());
  QVERIFY(GetWordDlg->isHidden() && HumanScoreDlg->isHidden());
  const TGetWordDlg* First = GetWordDlg;
  Windows.MainForm->repaint();
  QCoreApplication::processEvents();
  QCOMPARE(GetWordDlg, First);
}

QTEST_MAIN(TestStartUpFaults)
#include "startup_test.moc"
