// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways of playing and what picks one: the computer's word (the
// window as it is), a friend's word, or the computer guessing the player's.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class TForm1;
class TGetWordDlg;
class THumanScoreDlg;

enum class TPlayMode { ComputersWord, TwoPlayers, ComputerGuesses };

// The main window's title for Mode.
QString PlayTitle(TPlayMode Mode);

// Gives Form the title of Mode and, for the two new ways, an object that
// answers its New Game in place of its own (nullptr for the computer's
// word). The object must not outlive the windows. Each way uses only its
// own dialog: the computer's word none, so they may be missing there.
std::unique_ptr<QObject> StartPlay(TPlayMode Mode, TForm1& Form, TGetWordDlg* WordDialog,
                                   THumanScoreDlg* ScoreDialog);
