// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's tests share: small word files in a temporary folder, and a
// main window driven by real clicks and keys, with MainDic's questions
// recorded and every message box answered.
#pragma once

#include <QStringList>
#include <memory>
#include <string>

#include "boxanswerer.h"
#include "form1.h"
#include "recordingui.h"
#include "sound.h"
#include "testdir.h"
#include "udict.h"
#include "wordlists.h"

// The sound of beeps while a test runs: what was asked for is kept, nothing
// is played. The events in Playable play; Bell() always does.
class TRecordingSound : public TSoundLayer {
 public:
  bool PlayEvent(const char* EventId) override;
  void Bell() override;

  QStringList Playable{"dialog-warning", "bell"};
  QStringList Asked;  // event ids, and "window system bell"
};

// Every word MainDic holds, in its order.
QStringList MainDicWords();

// A plain word list, one word a line; returns its path.
QString WritePlainWords(const TTempDir& Dir, const QStringList& Words);
// A packed dictionary of Words, written as "ant/40" (see wordlists.h).
QString WritePackedWords(const TTempDir& Dir, const TWordList& Words);

// The main window as the program makes it (its start-up load finds no words
// beside the test program), shown, with MainDic's questions and the beeps'
// sounds recorded and every message box caught. Sets Form1 while it lives.
class TGameWindow {
 public:
  TGameWindow();
  ~TGameWindow();
  TGameWindow(const TGameWindow&) = delete;
  TGameWindow& operator=(const TGameWindow&) = delete;

  TForm1* operator->() const { return Form.get(); }
  TForm1& operator*() const { return *Form; }

  void LoadWords(const QString& Path);  // into MainDic
  void SetLevel(int Level);             // with the trackbar's keys
  void NewGame();                       // a click on "New Game"
  // Starts new games until the secret word is Word; false if none was.
  bool NewGameWith(const std::string& Word);
  void Type(const QString& Keys);  // each character a key typed into Edit1

  TRecordingUI UI;
  TBoxAnswerer Boxes;
  TRecordingSound Sound;

 private:
  TDicUI* PreviousUI;
  TSoundLayer* PreviousSound;
  std::unique_ptr<TForm1> Form;
};
