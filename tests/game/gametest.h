// What the game's tests share: a dictionary UI that only records, small word
// files in a temporary folder, a catcher for modal message boxes, and a main
// window driven by real clicks and keys.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "form1.h"
#include "sound.h"
#include "udict.h"

// MainDic's questions while a test runs: messages are kept, never shown.
class TRecordingUI : public TDicUI {
 public:
  void ShowMessage(const std::string& Text) override;
  bool ConfirmYesNo(const std::string& Text) override;
  TAnswer AskYesNoCancel(const std::string& Text) override;
  std::string ChooseFile() override;

  QStringList Messages;
};

// The sound of beeps while a test runs: what was asked for is kept, nothing
// is played. The events in Playable play; Bell() always does.
class TRecordingSound : public TSoundLayer {
 public:
  bool PlayEvent(const char* EventId) override;
  void Bell() override;

  QStringList Playable{"dialog-warning", "bell"};
  QStringList Asked;  // event ids, and "window system bell"
};

// A plain word list, one word a line; returns its path.
QString WritePlainWords(const QTemporaryDir& Dir, const QStringList& Words);
// A packed dictionary; Words in dictionary order, lower case, Flagged ones
// with Flag40 set.
struct TPackedWord {
  std::string Word;
  bool Flagged = false;
};
QString WritePackedWords(const QTemporaryDir& Dir, const std::vector<TPackedWord>& Words);

// While it lives, reads the text of every modal message box that opens and
// closes the box, as a person pressing OK would.
class TBoxCatcher : public QObject {
  Q_OBJECT

 public:
  TBoxCatcher();
  QStringList Texts;

 private:
  void Poll();
  QTimer Timer;
};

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
  TBoxCatcher Boxes;
  TRecordingSound Sound;

 private:
  TDicUI* PreviousUI;
  TSoundLayer* PreviousSound;
  std::unique_ptr<TForm1> Form;
};
