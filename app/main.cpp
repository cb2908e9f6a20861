// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the command line, the application, then its windows in the
// start-up order (startup.h: the main window, which loads the words, then the
// hidden secret-word dialog, dictionary form and letter-placement dialog),
// the way of playing the command line picks, then the event loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "appicon.h"
#include "choosewords.h"
#include "commandline.h"
#include "display.h"
#include "fileio.h"
#include "playerwords.h"
#include "playmode.h"
#include "quitwhenpainted.h"
#include "startup.h"
#include "udict.h"
#include "wordchoice.h"

int main(int argc, char* argv[]) {
  // Read before the application is made: --help and a mistyped option need
  // no display.
  const TGameCommandLine Line = ParseCommandLine(argc, argv);
  if (Line.Action == TGameCommandLine::TAction::Exit) {
    std::fputs(Line.Output.c_str(), stdout);
    std::fputs(Line.Error.c_str(), stderr);
    return Line.ExitCode;
  }
  // Qt's -display names the X11 display as DISPLAY would.
  const auto Getenv = [&Line](const char* Name) -> const char* {
    if (!Line.Display.empty() && std::string_view(Name) == "DISPLAY") return Line.Display.c_str();
    return std::getenv(Name);
  };
  if (const std::string Reason = NoDisplayReason(Line.Platform, Getenv); !Reason.empty()) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", Line.Program.c_str(), Reason.c_str());
    return NoDisplayExitCode;
  }
  const std::unique_ptr<QApplication> App = MakeApplication(argc, argv, Line.Program, Getenv);
  // The name message boxes carry as their title. A display name set apart
  // from it would be appended to every window's title, captions included.
  QApplication::setApplicationName("Hangman");
  QApplication::setDesktopFileName("hangman");
  QApplication::setWindowIcon(HangmanIcon());

  // --words, else the player's own list, else the game's; with
  // --choose-words that is what Cancel in the dialog leaves. A --words list
  // that cannot play stops the run before any window.
  const std::string GameList = ExecutableFolder() + "/" + WordsFileName;
  const TWordsChoice Words = ChooseWordsFile(Line, std::getenv, ExecutableFolder());
  std::optional<TPlayerList> Given;
  if (Words.Source == TWordsSource::CommandLine) {
    Given = ReadPlayerList(Words.File);
    if (Given->Failure != TListFailure::None) {
      std::fprintf(stderr, "%s: %s: %s\n", Line.Program.c_str(),
                   ShownFileName(Words.File).toLocal8Bit().constData(),
                   TPlayerWordsText::Failure(*Given, Words.File).toLocal8Bit().constData());
      return UsageExitCode;
    }
  }
  // The game's own list is loaded as the main window is made; a player's
  // once every window exists.
  const bool GameListNow = !Line.ChooseWords && Words.Source == TWordsSource::Game;
  TWindows Windows(GameListNow ? std::optional<std::string>(Words.File) : std::nullopt);
  QString Skipped;
  if (Line.ChooseWords)
    Skipped = ChooseStartUpWords(*Windows.MainForm, Words, GameList);
  else if (!GameListNow)
    Skipped = LoadStartUpWords(*Windows.MainForm, Words, GameList, Given ? &*Given : nullptr);
  // The way of playing takes over New Game; made after the windows, it is
  // gone before them.
  const TPlayMode Mode = Line.TwoPlayers        ? TPlayMode::TwoPlayers
                         : Line.ComputerGuesses ? TPlayMode::ComputerGuesses
                                                : TPlayMode::ComputersWord;
  const std::unique_ptr<QObject> Play =
      StartPlay(Mode, *Windows.MainForm, *Windows.WordDialog, *Windows.ScoreDialog);

  // With HANGMAN_EXIT_WHEN_SHOWN set, the start-up benchmark's stopwatch:
  // quits once the main window has been painted, saying how many words were
  // loaded.
  TQuitWhenPainted Quitter([] { std::printf("shown with %zu words\n", MainDic.Words.size()); });
  if (qEnvironmentVariableIsSet("HANGMAN_EXIT_WHEN_SHOWN"))
    Windows.MainForm->installEventFilter(&Quitter);
  Windows.MainForm->showMaximized();
  ReportSkippedWords(*Windows.MainForm, Skipped);
  return QApplication::exec();
}
