// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up with a word list of the player's or a teacher's: every kind
// of bad list given as --words, the short lists that must still play, and
// --choose-words with its dialog chosen from or cancelled. The windows are
// built in-process as the program's start-up builds them; every list lies
// in a private temporary folder.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "beep.h"
#include "boxanswerer.h"
#include "choosewords.h"
#include "sound.h"
#include "startup.h"
#include "testdir.h"
#include "udict.h"

namespace {

class TSilentSound : public TSoundLayer {
 public:
  bool PlayEvent(const char*) override { return true; }
  void Bell() override {}
};

QString Shown(const std::string& Bytes) { return QString::fromStdString(Bytes); }

// Bytes that look like nothing: no word a person wrote, but letters enough
// to make some words by chance.
std::string Junk(unsigned char First) {
  std::mt19937 Random(20);
  std::string Bytes(1, static_cast<char>(First));
  for (int i = 0; i < 64 * 1024; ++i) Bytes += static_cast<char>(Random() & 0xff);
  return Bytes;
}

}  // namespace

class TestStartUpWords : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseSoundLayer(&Silent); }
  void cleanupTestCase() { UseSoundLayer(nullptr); }
  // Each start-up begins with the empty dictionary of a fresh process.
  void init() {
    MainDic.Words.clear();
    MainDic.BuildIndex();
  }

  void wordsFile_data();
  void wordsFile();
  void fourLetterListAlwaysGivesFourLetters();
  void chooseWords_data();
  void chooseWords();

 private:
  TSilentSound Silent;
};

void TestStartUpWords::wordsFile_data() {
  QTest::addColumn<QString>("Kind");
  // The load's box, matched whole; %1 is the file's name. Empty: no box.
  QTest::addColumn<QString>("LoadMessage");
  QTest::addColumn<int>("Words");       // -1: any number
  QTest::addColumn<QString>("Secret");  // at level 5; "" for no word; "*" for any

  const QString CannotRead = "Cannot read %1: ";
  QTest::newRow("one word") << "one"
                            << "" << 1 << "HIPPO";
  QTest::newRow("no word of 3 to 10 letters") << "none-fits"
                                              << "" << 3 << "";
  QTest::newRow("words of 300 letters") << "long"
                                        << "" << 2 << "CATS";
  QTest::newRow("binary junk") << "junk"
                               << "" << -1 << "*";
  QTest::newRow("binary junk taken as packed")
      << "junk-packed"
      << "Dictionary file %1 is damaged at line \\d+" << 0 << "";
  QTest::newRow("missing") << "missing"
                           << "Dictionary file %1 not found" << 0 << "";
  QTest::newRow("folder") << "folder" << CannotRead + std::strerror(EISDIR) << 0 << "";
  QTest::newRow("fifo") << "fifo" << CannotRead + "not a regular file" << 0 << "";
  QTest::newRow("device") << "device" << CannotRead + ".+" << 0 << "";
  QTest::newRow("name with a new line") << "newline"
                                        << "" << 2 << "*";
  QTest::newRow("name not UTF-8") << "not-utf8"
                                  << "" << 2 << "*";
}

void TestStartUpWords::wordsFile() {
  QFETCH(QString, Kind);
  QFETCH(QString, LoadMessage);
  QFETCH(int, Words);
  QFETCH(QString, Secret);

  const TTempDir Dir;
  std::string Path = Dir / "words.txt";
  if (Kind == "one") WriteBytes(Path, "hippo\n");
  if (Kind == "none-fits") WriteBytes(Path, "ox a abcdefghijklmnop\n");
  if (Kind == "long") WriteBytes(Path, std::string(300, 'a') + "\ncats\n");
  if (Kind == "junk") WriteBytes(Path, Junk('a'));
  if (Kind == "junk-packed") WriteBytes(Path, Junk(0xff));
  if (Kind == "folder") QVERIFY(::mkdir(Path.c_str(), 0700) == 0);
  if (Kind == "fifo") QVERIFY(::mkfifo(Path.c_str(), 0600) == 0);
  if (Kind == "device") {
    // A null device of our own, inside the private folder.
    if (::mknod(Path.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
      QSKIP(qPrintable("this user may not make device nodes here: " +
                       QString::fromLocal8Bit(std::strerror(errno))));
  }
  if (Kind == "newline") Path = Dir.Write("class\nlist.txt", "cat\ndog\n");
  if (Kind == "not-utf8") Path = Dir.Write("caf\xe9.txt", "lion\nzebra\n");

  TBoxAnswerer Reader;
  TWindows Windows(Path);
  TForm1* MainForm = Windows.MainForm.get();
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));

  if (LoadMessage.isEmpty()) {
    QCOMPARE(Reader.Texts, QStringList());
  } else {
    QCOMPARE(Reader.Texts.size(), 1);
    const QString Pattern = "^" + LoadMessage.arg(QRegularExpression::escape(Shown(Path))) + "$";
    QVERIFY2(QRegularExpression(Pattern).match(Reader.Texts[0]).hasMatch(),
             qPrintable(Reader.Texts[0]));
  }
  if (Words >= 0) QCOMPARE(static_cast<int>(MainDic.Words.size()), Words);

  const auto Boxes = Reader.Texts.size();
  QCOMPARE(MainForm->Levelbar->value(), 5);
  QTest::mouseClick(MainForm->NewGameBtn, Qt::LeftButton);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  if (Secret == "*" && MainForm->SecretWord.empty()) Secret = "";
  if (Secret.isEmpty()) {
    QCOMPARE(Reader.Texts.size(), Boxes + 1);
    QVERIFY2(Reader.Texts.back().startsWith("There is no word of "),
             qPrintable(Reader.Texts.back()));
    QVERIFY(MainForm->Edit1->isReadOnly());
  } else {
    QCOMPARE(Reader.Texts.size(), Boxes);
    if (Secret != "*") QCOMPARE(QString::fromStdString(MainForm->SecretWord), Secret);
    QVERIFY(!MainForm->Edit1->isReadOnly());
  }
}

void TestStartUpWords::fourLetterListAlwaysGivesFourLetters() {
  const TTempDir Dir;
  const std::string Path = Dir.Write("animals.txt", "bird fish frog lion bear wolf\n");
  TBoxAnswerer Reader;
  TWindows Windows(Path);
  TForm1* MainForm = Windows.MainForm.get();
  QCOMPARE(MainForm->Levelbar->value(), 5);
  for (int Game = 0; Game < 100; ++Game) {
    QTest::mouseClick(MainForm->NewGameBtn, Qt::LeftButton);
    QCOMPARE(MainForm->SecretWord.size(), 4u);
    QCOMPARE(MainForm->WordLbl->text(), QString("_ _ _ _ "));
  }
  QCOMPARE(Reader.Texts, QStringList());
}

void TestStartUpWords::chooseWords_data() {
  QTest::addColumn<QStringList>("Answers");
  QTest::addColumn<bool>("FallBackExists");
  QTest::addColumn<int>("Words");
  QTest::addColumn<QStringList>("Messages");

  QTest::newRow("chosen") << QStringList{"Open:class.txt"} << true << 4 << QStringList();
  QTest::newRow("cancelled") << QStringList{"Reject"} << true << 2 << QStringList();
  QTest::newRow("cancelled, no list to fall back on")
      << QStringList{"Reject"} << false << 0 << QStringList{"Dictionary file %1 not found"};
  QTest::newRow("chosen over a missing list")
      << QStringList{"Open:class.txt"} << false << 4 << QStringList();
}

void TestStartUpWords::chooseWords() {
  QFETCH(QStringList, Answers);
  QFETCH(bool, FallBackExists);
  QFETCH(int, Words);
  QFETCH(QStringList, Messages);

  const TTempDir Dir;
  Dir.Write("class.txt", "apple\nbanana\ncherry\ndamson\n");
  const std::string FallBack = Dir / "HangmanWords.txt";
  if (FallBackExists) WriteBytes(FallBack, "cat dog\n");

  TBoxAnswerer Reader(Answers, QString::fromStdString(Dir.Path()));
  TWindows Windows(std::nullopt);
  // Nothing is read until every window exists.
  QVERIFY(MainDic.Words.empty());
  QCOMPARE(Reader.Seen, QStringList());
  ChooseStartUpWords(*Windows.MainForm, FallBack);

  QCOMPARE(Reader.Seen.value(0), QString("File dialog: Select a dictionary"));
  QCOMPARE(static_cast<int>(MainDic.Words.size()), Words);
  for (QString& Message : Messages) Message = Message.arg(Shown(FallBack));
  QCOMPARE(Reader.Texts, Messages);
  QVERIFY(Windows.MainForm->isHidden());
}

QTEST_MAIN(TestStartUpWords)
#include "startupwords_test.moc"
