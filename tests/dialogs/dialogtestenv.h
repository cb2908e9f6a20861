// What the dialog tests share: a small dictionary with flagged words put
// into MainDic, the real main window as Form1 with its level set by its
// trackbar, and a hand that answers the message boxes a dialog shows.
#pragma once

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>

struct TTestWord {
  std::string Text;  // lower case; the list must be in dictionary order
  bool Flag40 = false;
  bool Flag20 = false;
  bool Flag10 = false;
};

// Replaces MainDic's entries with Words, packed one after the other.
void UseWords(std::initializer_list<TTestWord> Words);

// Creates Form1 if needed; answers any message its start-up shows.
void MakeForm1();
void FreeForm1();
// Moves Form1's Levelbar to Level.
void SetLevel(int Level);

// Runs Action; every message box shown meanwhile is read and closed with its
// OK button. Returns the texts, in the order the boxes appeared.
QStringList AnswerMessages(const std::function<void()>& Action);
