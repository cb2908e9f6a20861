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
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "beep.h"
#include "boxanswerer.h"
#include "choosewords.h"
#include "dicform.h"
#include "filterseen.h"
#include "gametest.h"
#include "playerwords.h"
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
  void playerListPlaysItsFoldedWords_data();
  void playerListPlaysItsFoldedWords();
  void fourLetterListAlwaysGivesFourLetters();
  void chooseWords_data();
  void chooseWords();
  void chosenTeacherListIsJudgedInTheRunsLanguage_data();
  void chosenTeacherListIsJudgedInTheRunsLanguage();

 private:
  TSilentSound Silent;
};

void TestStartUpWords::wordsFile_data() {
  QTest::addColumn<QString>("Kind");
  // The load's box, matched whole; %1 is the file's name, %2 the game's
  // list that plays instead. Empty: no box.
  QTest::addColumn<QString>("LoadMessage");
  QTest::addColumn<int>("Words");       // -1: any number
  QTest::addColumn<QString>("Secret");  // at level 5; "" for no word; "*" for any
  QTest::addColumn<QString>("Report");  // in the report of words skipped; "" for no report

  const QString Instead = "\nThe game plays %2 instead\\.";
  const QString Cannot = "The word list %1 cannot be played: ";
  QTest::newRow("one word") << "one"
                            << "" << 1 << "HIPPO"
                            << "";
  QTest::newRow("no word of 3 to 10 letters")
      << "none-fits" << Cannot + "no word of 3 to 10 letters\\." + Instead << 2 << "*"
      << "";
  QTest::newRow("words of 300 letters") << "long"
                                        << "" << 1 << "CATS"
                                        << "Too long (more than 10 letters): 1 (aaaaaaaa";
  // Random bytes hold no run of letters that plays.
  QTest::newRow("binary junk") << "junk" << Cannot + "no word of 3 to 10 letters\\." + Instead << 2
                               << "*"
                               << "";
  QTest::newRow("binary junk after a high byte")
      << "junk-high" << Cannot + "no word of 3 to 10 letters\\." + Instead << 2 << "*"
      << "";
  QTest::newRow("packed") << "packed"
                          << "" << 2 << "*"
                          << "";
  QTest::newRow("packed, damaged")
      << "packed-damaged" << Cannot + "damaged at line 3\\." + Instead << 2 << "*"
      << "";
  QTest::newRow("missing") << "missing" << Cannot + "not found\\." + Instead << 2 << "*"
                           << "";
  QTest::newRow("folder") << "folder"
                          << Cannot + "cannot be read: " + std::strerror(EISDIR) + "\\." + Instead
                          << 2 << "*"
                          << "";
  QTest::newRow("fifo") << "fifo" << Cannot + "cannot be read: not a regular file\\." + Instead << 2
                        << "*"
                        << "";
  QTest::newRow("device") << "device" << Cannot + "cannot be read: .+\\." + Instead << 2 << "*"
                          << "";
  QTest::newRow("name with a new line") << "newline"
                                        << "" << 2 << "*"
                                        << "";
  // The name is shown once, escaped as every message escapes it, and the
  // reason without it.
  QTest::newRow("folder named with a new line and a tab")
      << "folder-newline" << Cannot + "cannot be read: " + std::strerror(EISDIR) + "\\." + Instead
      << 2 << "*"
      << "";
  QTest::newRow("name not UTF-8") << "not-utf8"
                                  << "" << 2 << "*"
                                  << "";
}

// A list from the data folder: played when it can be, else named in a box
// and the game's own list plays; never an empty game.
void TestStartUpWords::wordsFile() {
  QFETCH(QString, Kind);
  QFETCH(QString, LoadMessage);
  QFETCH(int, Words);
  QFETCH(QString, Secret);
  QFETCH(QString, Report);

  const TTempDir Dir;
  const std::string GameList = Dir.Write("HangmanWords.txt", "cat dog\n");
  std::string Path = Dir / "words.txt";
  if (Kind == "one") WriteBytes(Path, "hippo\n");
  if (Kind == "none-fits") WriteBytes(Path, "ox a abcdefghijklmnop\n");
  if (Kind == "long") WriteBytes(Path, std::string(300, 'a') + "\ncats\n");
  if (Kind == "junk") WriteBytes(Path, Junk('a'));
  if (Kind == "junk-high") WriteBytes(Path, Junk(0xff));
  if (Kind == "packed")
    WriteBytes(Path,
               "\x80"
               "fish\r\n\x80"
               "goat\r\n");
  if (Kind == "packed-damaged")
    WriteBytes(Path,
               "\x80"
               "fish\r\n\x80"
               "goat\r\n\x80\x01\r\n");
  if (Kind == "folder") QVERIFY(::mkdir(Path.c_str(), 0700) == 0);
  if (Kind == "folder-newline") {
    Path = Dir / "class\nlist\t.txt";
    QVERIFY(::mkdir(Path.c_str(), 0700) == 0);
  }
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
  TWindows Windows(std::nullopt);
  TForm1* MainForm = Windows.MainForm.get();
  const QString Skipped = LoadStartUpWords(*MainForm, {Path, TWordsSource::DataFolder}, GameList);
  MainForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainForm));

  if (LoadMessage.isEmpty()) {
    QCOMPARE(Reader.Texts, QStringList());
  } else {
    QCOMPARE(Reader.Texts.size(), 1);
    const QString Pattern = "^" +
                            LoadMessage.arg(QRegularExpression::escape(ShownFileName(Path)),
                                            QRegularExpression::escape(Shown(GameList))) +
                            "$";
    QVERIFY2(QRegularExpression(Pattern).match(Reader.Texts[0]).hasMatch(),
             qPrintable(Reader.Texts[0] + "\n" + Pattern));
  }
  if (Words >= 0) QCOMPARE(static_cast<int>(MainDic.Words.size()), Words);
  if (Report.isEmpty())
    QCOMPARE(Skipped, QString());
  else
    QVERIFY2(Skipped.contains(Report), qPrintable(Skipped));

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

// A teacher's list in any spelling plays exactly its words, folded, and
// the report names what was skipped and why.
void TestStartUpWords::playerListPlaysItsFoldedWords_data() {
  QTest::addColumn<QByteArray>("Bytes");
  QTest::addColumn<QStringList>("Words");
  QTest::addColumn<QString>("Report");

  QTest::newRow("marked UTF-8") << QByteArray(
                                       "\xef\xbb\xbf"
                                       "apple\r\npear\r\n")
                                << QStringList{"apple", "pear"} << "";
  QTest::newRow("Latin-1") << QByteArray("\xe9l\xe9phant gar\xe7on\n")
                           << QStringList{"elephant", "garcon"} << "";
  QTest::newRow("French UTF-8")
      << QByteArray(
             "\xc3\xa9l\xc3\xa9phant \xc3\xb1"
             "and\xc3\xba aujourd'hui \xc3\xa0 "
             "\xd0\xb4\xd0\xbe\xd0\xbc\n")
      << QStringList{"elephant", "nandu"}
      << "Word list %1\nWords that play: 2\nWords skipped: 3\n"
         "Too short (fewer than 3 letters): 1 (\xc3\xa0)\n"
         "Not one word (an apostrophe, a hyphen or a digit inside): 1 (aujourd'hui)\n"
         "A letter that cannot be played: 1 (\xd0\xb4\xd0\xbe\xd0\xbc)";
  QTest::newRow("many skipped")
      << QByteArray("ox ax be by do go hi me cat\n") << QStringList{"cat"}
      << "Word list %1\nWords that play: 1\nWords skipped: 8\n"
         "Too short (fewer than 3 letters): 8 (ox, ax, be, by, do, \xe2\x80\xa6)";
}

void TestStartUpWords::playerListPlaysItsFoldedWords() {
  QFETCH(QByteArray, Bytes);
  QFETCH(QStringList, Words);
  QFETCH(QString, Report);

  const TTempDir Dir;
  const std::string Path = Dir.Write("class.txt", Bytes.toStdString());
  TBoxAnswerer Reader;
  TWindows Windows(std::nullopt);
  const QString Skipped =
      LoadStartUpWords(*Windows.MainForm, {Path, TWordsSource::CommandLine}, Dir / "none.txt");
  QCOMPARE(Reader.Texts, QStringList());
  QCOMPARE(Skipped, Report.isEmpty() ? QString() : Report.arg(Shown(Path)));
  // The report comes in a box over the window, once it is shown.
  ReportSkippedWords(*Windows.MainForm, Skipped);
  Windows.MainForm->show();
  QTRY_COMPARE(Reader.Texts, Report.isEmpty() ? QStringList() : QStringList{Skipped});
  if (!Report.isEmpty()) QCOMPARE(Reader.Parents.value(0), Windows.MainForm.get());
  QStringList Loaded;
  MainDic.SetRange('a', 1, 'z', 255);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (MainDic.NextWord(Word, Flag40, Flag20, Flag10)) Loaded << QString::fromStdString(Word);
  QCOMPARE(Loaded, Words);
  // Every game draws one of them, whole, at a level that reaches them.
  int Longest = 3;
  for (const QString& Word : Words) Longest = std::max(Longest, static_cast<int>(Word.size()));
  Windows.MainForm->Levelbar->setValue(Longest);
  for (int Game = 0; Game < 30; ++Game) {
    QTest::mouseClick(Windows.MainForm->NewGameBtn, Qt::LeftButton);
    QVERIFY(Words.contains(QString::fromStdString(Windows.MainForm->SecretWord).toLower()));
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
  QTest::addColumn<QStringList>("Messages");  // %1: the list that plays otherwise
  QTest::addColumn<QString>("Report");

  QTest::newRow("chosen") << QStringList{"Open:class.txt"} << true << 4 << QStringList() << "";
  QTest::newRow("cancelled") << QStringList{"Reject"} << true << 2 << QStringList() << "";
  QTest::newRow("cancelled, no list to fall back on")
      << QStringList{"Reject"} << false << 0 << QStringList{"Dictionary file %1 not found"} << "";
  QTest::newRow("chosen over a missing list")
      << QStringList{"Open:class.txt"} << false << 4 << QStringList() << "";
  QTest::newRow("chosen with words skipped")
      << QStringList{"Open:accents.txt"} << true << 2 << QStringList()
      << "Words that play: 2\nWords skipped: 1\nToo short (fewer than 3 letters): 1 (ox)";
  QTest::newRow("chosen KVTML file")
      << QStringList{"Open:class.kvtml"} << true << 2 << QStringList() << "";
  QTest::newRow("chosen word-tab-hint list")
      << QStringList{"Open:hints.txt"} << true << 1 << QStringList() << "";
  QTest::newRow("chosen KVTML file broken")
      << QStringList{"Open:broken.kvtml"} << true << 2
      << QStringList{"Cannot play %3: not a readable KVTML file (line 1: Premature end of "
                     "document.)"}
      << "";
  QTest::newRow("chosen list cannot play")
      << QStringList{"Open:short.txt"} << true << 2
      << QStringList{"The word list %2 cannot be played: no word of 3 to 10 letters.\n"
                     "The game plays %1 instead."}
      << "";
}

// Records the filter the open-file dialog shows when it opens.

void TestStartUpWords::chooseWords() {
  QFETCH(QStringList, Answers);
  QFETCH(bool, FallBackExists);
  QFETCH(int, Words);
  QFETCH(QStringList, Messages);
  QFETCH(QString, Report);

  const TTempDir Dir;
  Dir.Write("class.txt", "apple\nbanana\ncherry\ndamson\n");
  Dir.Write("accents.txt", "\xc3\xa9t\xc3\xa9 ox na\xc3\xafve\n");
  Dir.Write("short.txt", "ox ax\n");
  Dir.Write("class.kvtml",
            "<kvtml version=\"2.0\"><entries><entry><translation><text>Owl</text><comment>It "
            "hunts at night</comment></translation></entry><entry><translation><text>bat</text>"
            "</translation></entry></entries></kvtml>");
  Dir.Write("hints.txt", "owl\tIt hunts at night\n");
  Dir.Write("broken.kvtml", "<kvtml><entries><entry>");
  const std::string FallBack = Dir / "HangmanWords.txt";
  if (FallBackExists) WriteBytes(FallBack, "cat dog\n");

  TBoxAnswerer Reader(Answers, QString::fromStdString(Dir.Path()));
  TWindows Windows(std::nullopt);
  TFilterSeen Seen;
  Windows.DictionaryForm->OpenDialog()->installEventFilter(&Seen);
  // Nothing is read until every window exists.
  QVERIFY(MainDic.Words.empty());
  QCOMPARE(Reader.Seen, QStringList());
  const QString Skipped =
      ChooseStartUpWords(*Windows.MainForm, {FallBack, TWordsSource::Game}, FallBack);

  QCOMPARE(Reader.Seen.value(0), QString("File dialog: Select a dictionary"));
  // A player's list is most often a text file; the form keeps its own default.
  QCOMPARE(Seen.Filter, QString("Text files (*.txt)"));
  QCOMPARE(Windows.DictionaryForm->OpenDialog()->selectedNameFilter(),
           QString("Dictionaries (*.dic)"));
  // A teacher's KVTML file is offered beside the form's own filters, which
  // are its own again after.
  QCOMPARE(Seen.Filters, QStringList({"Dictionaries (*.dic)", "Text files (*.txt)",
                                      "KVTML files (*.kvtml)", "Any file (*)"}));
  QCOMPARE(Windows.DictionaryForm->OpenDialog()->nameFilters(),
           QStringList({"Dictionaries (*.dic)", "Text files (*.txt)", "Any file (*)"}));
  QCOMPARE(static_cast<int>(MainDic.Words.size()), Words);
  for (QString& Message : Messages)
    Message = QString(Message)
                  .replace("%3", Shown(Dir / "broken.kvtml"))
                  .arg(Shown(FallBack), Shown(Dir / "short.txt"));
  QCOMPARE(Reader.Texts, Messages);
  if (Report.isEmpty())
    QCOMPARE(Skipped, QString());
  else
    QVERIFY2(Skipped.endsWith(Report), qPrintable(Skipped));
  QVERIFY(Windows.MainForm->isHidden());
}

// merde is a French obscenity the English lists do not know, vol (a flight)
// an English abbreviation.
void TestStartUpWords::chosenTeacherListIsJudgedInTheRunsLanguage_data() {
  QTest::addColumn<QString>("Language");
  QTest::addColumn<QStringList>("Words");
  QTest::newRow("French") << "fr" << QStringList{"chat", "vol"};
  QTest::newRow("English") << "en" << QStringList{"chat", "merde"};
}

void TestStartUpWords::chosenTeacherListIsJudgedInTheRunsLanguage() {
  QFETCH(QString, Language);
  QFETCH(QStringList, Words);
  const TTempDir Dir;
  Dir.Write("mots.txt", "chat\tUn animal\nmerde\tUn juron\nvol\tUn avion en l'air\n");
  const std::string FallBack = Dir.Write("HangmanWords.txt", "cat dog\n");
  TBoxAnswerer Reader({"Open:mots.txt"}, QString::fromStdString(Dir.Path()));
  TWindows Windows(std::nullopt);
  QCOMPARE(ChooseStartUpWords(*Windows.MainForm,
                              {FallBack, TWordsSource::Game, Language.toStdString()}, FallBack),
           QString());
  QCOMPARE(MainDicWords(), Words);
  QCOMPARE(Reader.Texts, QStringList());
}

QTEST_MAIN(TestStartUpWords)
#include "startupwords_test.moc"
