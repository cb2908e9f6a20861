// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the command line, the application, then its windows in the
// start-up order (startup.h: the main window, which loads the words, then the
// hidden secret-word dialog, dictionary form and letter-placement dialog),
// the way of playing the command line picks, then the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string_view>

#include "afterpainted.h"
#include "appicon.h"
#include "category.h"
#include "categorychoice.h"
#include "choosewords.h"
#include "commandline.h"
#include "display.h"
#include "fileio.h"
#include "language.h"
#include "playerwords.h"
#include "playmode.h"
#include "quitwhenpainted.h"
#include "readahead.h"
#include "startup.h"
#include "teacherlist.h"
#include "translators.h"
#include "udict.h"
#include "wordchoice.h"
#include "wordhelp.h"
#include "wordnet.h"

int main(int argc, char* argv[]) {
  // Read before the application is made: --help and a mistyped option need
  // no display.
  const TGameCommandLine Line = ParseCommandLine(argc, argv);
  if (Line.Action == TGameCommandLine::TAction::Exit) {
    std::fputs(Line.Output.c_str(), stdout);
    std::fputs(Line.Error.c_str(), stderr);
    return Line.ExitCode;
  }
  const TLanguageChoice Language = ChooseLanguage(Line.Program, Line.Language, std::getenv);
  std::fputs(Language.Warning.c_str(), stderr);
  // --words, else the player's own list, else the game's in the run's
  // language; with --choose-words that is what Cancel in the dialog leaves.
  // The game's own list is read on a thread of its own while the
  // application and the windows are made; the main window takes it.
  const TWordsChoice Words = ChooseWordsFile(Line, std::getenv, ExecutableFolder(), Language.Code);
  if (!Line.ChooseWords && !Line.ListCategories && Line.Category.empty() &&
      Words.Source == TWordsSource::Game)
    ReadAhead(Words.File);
  // Categories need no display: listed, or a chosen one that is none named,
  // before any window, in the run's language.
  const QString CategoryName = QString::fromStdString(Line.Category);
  const auto CategoryMistaken = [&Line](const char* Wrong) {
    std::fprintf(stderr, "%s: %s '%s'. Try '%s --list-categories'.\n", Line.Program.c_str(), Wrong,
                 Line.Category.c_str(), Line.Program.c_str());
    return UsageExitCode;
  };
  if (Line.ListCategories) {
    int Argc = 1;
    const QCoreApplication Names(Argc, argv);
    const auto Translations =
        InstallTranslations(Language.Code, TranslationsFolder(ExecutableFolder()));
    for (const QString& Name : PlayerCatalogue(Language.Code).Names())
      std::puts(Name.toUtf8().constData());
    return 0;
  }
  // Qt's -display names the X11 display as DISPLAY would.
  const auto Getenv = [&Line](const char* Name) -> const char* {
    if (!Line.Display.empty() && std::string_view(Name) == "DISPLAY") return Line.Display.c_str();
    return std::getenv(Name);
  };
  if (const std::string Reason = NoDisplayReason(Line.Platform, Getenv); !Reason.empty()) {
    if (!Line.Category.empty()) {
      int Argc = 1;
      const QCoreApplication Names(Argc, argv);
      const auto Translations =
          InstallTranslations(Language.Code, TranslationsFolder(ExecutableFolder()));
      if (const char* Wrong = CategoryMistake(LookUpCategory(Language.Code, CategoryName)))
        return CategoryMistaken(Wrong);
    }
    std::fprintf(stderr, "%s: cannot open a window: %s\n", Line.Program.c_str(), Reason.c_str());
    return NoDisplayExitCode;
  }
  const std::unique_ptr<QApplication> App = MakeApplication(argc, argv, Line.Program, Getenv);
  const auto Translations =
      InstallTranslations(Language.Code, TranslationsFolder(ExecutableFolder()));
  // The name message boxes carry as their title. A display name set apart
  // from it would be appended to every window's title, captions included.
  QApplication::setApplicationName(QCoreApplication::translate("TForm1", "Hangman"));
  QApplication::setDesktopFileName("hangman");
  QApplication::setWindowIcon(HangmanIcon());
  // A chosen category is looked up and its words read on a thread of their
  // own while the windows are made ("All words" is the list, as without).
  std::future<TCategoryLookup> CategoryRead;
  if (!Line.Category.empty() && !TCatalogue::NamesAllWords(CategoryName))
    CategoryRead = std::async(std::launch::async, LookUpCategory, Language.Code, CategoryName);
  const bool InCategory = CategoryRead.valid();

  // A --words list that cannot play stops the run before any window.
  const std::string GameList = GameWordsFile(ExecutableFolder(), Language.Code);
  // A category's words, or a teacher's list with hints (a player's list
  // that is a KVTML file or word-tab-hint lines), stand in for the list.
  const std::optional<TTeacherList> Teacher =
      InCategory || Line.ChooseWords || Words.Source == TWordsSource::Game
          ? std::nullopt
          : ReadTeacherList(Words.File, Words.Language);
  std::optional<TPlayerList> Given;
  if (Words.Source == TWordsSource::CommandLine && !InCategory && !Teacher) {
    Given = ReadPlayerList(Words.File, LetterFoldFor(Words.Language));
    if (Given->Failure != TListFailure::None) {
      std::fprintf(stderr, "%s: %s: %s\n", Line.Program.c_str(),
                   ShownFileName(Words.File).toLocal8Bit().constData(),
                   TPlayerWordsText::Failure(*Given, Words.File).toLocal8Bit().constData());
      return UsageExitCode;
    }
  }
  if (Teacher && !Teacher->Error.isEmpty() && Words.Source == TWordsSource::CommandLine) {
    std::fprintf(stderr, "%s: %s: %s\n", Line.Program.c_str(),
                 ShownFileName(Words.File).toLocal8Bit().constData(),
                 Teacher->Error.toLocal8Bit().constData());
    return UsageExitCode;
  }
  // What the words mean, told at the end of a game: WordNet's for an English
  // player, and the category's own hints; nothing is read until then.
  const TWordNet WordNet(TLexiconPaths::FromEnvironment().WordNet);
  TWordHelp WordHelp(IsEnglishLanguage(QString::fromStdString(Language.Code)) ? &WordNet : nullptr,
                     Teacher ? Teacher->Words.Hints : std::map<std::string, QString>{});
  // The game's own list is loaded as the main window is made; a player's
  // once every window exists, as is a category's.
  const bool GameListNow = !Line.ChooseWords && !InCategory && Words.Source == TWordsSource::Game;
  // The dialogs of the other ways of playing: made with the window where
  // this run plays one, else once the window has been painted.
  const bool OtherWayOfPlaying = Line.TwoPlayers || Line.ComputerGuesses;
  TWindows Windows(GameListNow ? std::optional<std::string>(Words.File) : std::nullopt,
                   OtherWayOfPlaying ? TWindows::TDialogs::Now : TWindows::TDialogs::Later);
  // The category's words, or its mistake, before any window shows.
  std::optional<TCatalogue> Catalogue;
  std::optional<TCategory> Category;
  if (InCategory) {
    TCategoryLookup Lookup = CategoryRead.get();
    if (const char* Wrong = CategoryMistake(Lookup)) return CategoryMistaken(Wrong);
    Catalogue = std::move(Lookup.Catalogue);
    Category = std::move(Lookup.Category);
    LoadCategoryWords(MainDic, Category->Words.Words);
    WordHelp.SetHints(Category->Words.Hints);
  }
  QString Skipped;
  if (Category) {
  } else if (Teacher) {
    // From the data folder, a list that cannot play is named and the
    // game's own plays.
    if (!LoadTeacherList(*Teacher, Words.File, Windows.MainForm.get()))
      Windows.MainForm->LoadWords(GameList);
  } else if (Line.ChooseWords) {
    std::map<std::string, QString> Hints;
    Skipped = ChooseStartUpWords(*Windows.MainForm, Words, GameList, &Hints);
    WordHelp.SetHints(std::move(Hints));
  } else if (!GameListNow) {
    Skipped = LoadStartUpWords(*Windows.MainForm, Words, GameList, Given ? &*Given : nullptr);
  }
  // The way of playing takes over New Game; made after the windows, it is
  // gone before them.
  const TPlayMode Mode = Line.TwoPlayers        ? TPlayMode::TwoPlayers
                         : Line.ComputerGuesses ? TPlayMode::ComputerGuesses
                                                : TPlayMode::ComputersWord;
  Windows.MainForm->WordHelp = &WordHelp;
  const std::unique_ptr<QObject> Play =
      StartPlay(Mode, *Windows.MainForm, Windows.WordDialog.get(), Windows.ScoreDialog.get());
  // The band's list of categories; the title names the one that plays. The
  // catalogue a chosen category was read from is not made again.
  const TCategoryChoice Categories(
      *Windows.MainForm, WordHelp,
      Catalogue ? std::move(*Catalogue) : PlayerCatalogue(Language.Code),
      Category ? Category->Name : QString(), GameList);

  // With HANGMAN_EXIT_WHEN_SHOWN set, the start-up benchmark's stopwatch:
  // quits once the main window has been painted, saying how many words were
  // loaded.
  TQuitWhenPainted Quitter([] { std::printf("shown with %zu words\n", MainDic.Words.size()); });
  if (qEnvironmentVariableIsSet("HANGMAN_EXIT_WHEN_SHOWN"))
    Windows.MainForm->installEventFilter(&Quitter);
  TAfterPainted LaterDialogs([&Windows] { Windows.MakeLaterDialogs(); });
  Windows.MainForm->installEventFilter(&LaterDialogs);
  Windows.MainForm->showMaximized();
  ReportSkippedWords(*Windows.MainForm, Skipped);
  return QApplication::exec();
}
