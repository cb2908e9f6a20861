// SPDX-License-Identifier: GPL-3.0-or-later
#include "gametest.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "beep.h"
#include "udict.h"

bool TRecordingSound::PlayEvent(const char* EventId) {
  Asked << EventId;
  return Playable.contains(EventId);
}
void TRecordingSound::Bell() { Asked << "window system bell"; }

QStringList MainDicWords() {
  QStringList Held;
  MainDic.SetRange('a', 1, 'z', 255);
  MainDic.SelectRange();
  for (std::string Word; MainDic.GetSelected(static_cast<int>(Held.size()), Word);)
    Held << QString::fromStdString(Word);
  return Held;
}

QString WritePlainWords(const TTempDir& Dir, const QStringList& Words) {
  TWordList List;
  for (const QString& Word : Words) List.push_back(Word.toStdString());
  return QString::fromStdString(Dir.Write("words.txt", PlainFile(List)));
}

QString WritePackedWords(const TTempDir& Dir, const TWordList& Words) {
  return QString::fromStdString(Dir.Write("words.dic", PackedFile(Words)));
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
