// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's list with a hint per word as the run's word list: a KVTML
// file (KWordQuiz and Parley write them) or a text of word-tab-hint lines.
// Any other file is left to the dictionary's own load.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "gamewords.h"

class QWidget;

struct TTeacherList {
  TGameWords Words;
  QString Error;  // why the file cannot be played; empty when it can
};

// The list FileName holds when it is one of these kinds; nothing for any
// other file (a plain or packed list, a file that cannot be read). Its words
// are spelt and judged as Language's ("en", "fr", "pt_BR": the run's).
std::optional<TTeacherList> ReadTeacherList(const std::string& FileName,
                                            const std::string& Language);

// Puts the list's words into MainDic and returns true; or says in a box
// over Parent why they cannot be played, leaves MainDic empty and returns
// false.
bool LoadTeacherList(const TTeacherList& List, const std::string& FileName, QWidget* Parent);
