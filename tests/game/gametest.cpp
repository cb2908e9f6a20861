#include "gametest.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "beep.h"
#include "udict.h"

void TRecordingUI::ShowMessage(const std::string& Text) {
  Messages << QString::fromStdString(Text);
}
bool TRecordingUI::ConfirmYesNo(const std::string&) { return false; }
TAnswer TRecordingUI::AskYesNoCancel(const std::string&) { return TAnswer::No; }
std::string TRecordingUI::ChooseFile() { return {}; }

bool TRecordingSound::PlayEvent(const char* EventId) {
  Asked << EventId;
  return Playable.contains(EventId);
}
void TRecordingSound::Bell() { Asked << "window system bell"; }

namespace {

QString WriteFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes) {
  const QString Path = Dir.filePath(Name);
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
    qFatal("cannot write %s", qPrintable(Path));
  return Path;
}

}  // namespace

QString WritePlainWords(const QTemporaryDir& Dir, const QStringList& Words) {
  return WriteFile(Dir, "words.txt", Words.join('\n').toLatin1() + '\n');
}

QString WritePackedWords(const QTemporaryDir& Dir, const std::vector<TPackedWord>& Words) {
  QByteArray Bytes;
  std::string Previous;
  for (const TPackedWord& Entry : Words) {
    Bytes +=
        QByteArray::fromStdString(PackEntry(Previous, Entry.Word, Entry.Flagged, false, false));
    Bytes += "\r\n";
    Previous = Entry.Word;
  }
  return WriteFile(Dir, "words.dic", Bytes);
}

TBoxCatcher::TBoxCatcher() {
  connect(&Timer, &QTimer::timeout, this, &TBoxCatcher::Poll);
  Timer.start(10);
}

void TBoxCatcher::Poll() {
  if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    Texts << Box->text();
    Box->accept();
  }
}

TGameWindow::TGameWindow() : PreviousUI(MainDic.UI), PreviousSound(UseSoundLayer(&Sound)) {
  MainDic.UI = &UI;
  Form = std::make_unique<TForm1>();
  Form1 = Form.get();
  Form->show();
  if (!QTest::qWaitForWindowExposed(Form.get())) qWarning("the window was not shown");
  Form->activateWindow();
  if (!QTest::qWaitForWindowActive(Form.get())) qWarning("the window did not become active");
}

TGameWindow::~TGameWindow() {
  Form1 = nullptr;
  Form.reset();
  MainDic.UI = PreviousUI;
  UseSoundLayer(PreviousSound);
}

void TGameWindow::LoadWords(const QString& Path) {
  MainDic.LoadDic(QFile::encodeName(Path).toStdString());
}

void TGameWindow::SetLevel(int Level) {
  QTest::keyClick(Form->Levelbar, Qt::Key_Home);
  for (int l = Form->Levelbar->minimum(); l < Level; ++l)
    QTest::keyClick(Form->Levelbar, Qt::Key_Right);
}

void TGameWindow::NewGame() { QTest::mouseClick(Form->NewGameBtn, Qt::LeftButton); }

bool TGameWindow::NewGameWith(const std::string& Word) {
  for (int Tries = 0; Tries < 500; ++Tries) {
    NewGame();
    if (Form->SecretWord == Word) return true;
  }
  return false;
}

void TGameWindow::Type(const QString& Keys) {
  for (QChar Typed : Keys) {
    Qt::Key Key = Qt::Key_unknown;
    if (Typed.isLetter() && Typed.unicode() < 128)
      Key = static_cast<Qt::Key>(Qt::Key_A + (Typed.toUpper().unicode() - 'A'));
    else if (Typed.isDigit())
      Key = static_cast<Qt::Key>(Qt::Key_0 + Typed.digitValue());
    else if (Typed == ' ')
      Key = Qt::Key_Space;
    else if (Typed == QChar(0xE9))
      Key = Qt::Key_Eacute;
    QTest::sendKeyEvent(QTest::Click, Form->Edit1, Key, QString(Typed), Qt::NoModifier);
  }
}
