// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace {

// Each argument goes through the parser as Latin-1, one character a byte,
// and comes back out the same way: no byte sequence is lost or replaced,
// and the options themselves are ASCII.
QString FromBytes(const std::string& Bytes) {
  return QString::fromLatin1(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}
std::string ToBytes(const QString& Text) { return Text.toLatin1().toStdString(); }

std::string ProgramName(const std::string& Path) {
  const auto Slash = Path.rfind('/');
  const std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
  return Name.empty() ? std::string("tricky-hangman") : Name;
}

// Qt's own options, which QApplication takes out of the arguments after this
// parser has seen them: accepted here, and left out of the help.
const char* const QtValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "display",
    "style",
    "stylesheet",
    "session",
    "name",
    "visual",
    "ncols",
    "im",
    "inputstyle",
    "qmljsdebugger",
};
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};

TCommandLine UsageError(const std::string& Program, const QString& What) {
  TCommandLine Result;
  Result.Program = Program;
  Result.Action = TCommandLine::TAction::Exit;
  Result.ExitCode = UsageExitCode;
  Result.Error = Program + ": " + ToBytes(What) + " Try '" + Program + " --help' for more.\n";
  return Result;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  const std::string Program = ProgramName(Args.empty() ? std::string() : Args.front());

  QCommandLineParser Parser;
  // "-platform offscreen" is one of Qt's options, not "-p -l -a ...".
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.setApplicationDescription(
      "Guess the secret word, letter by letter, before the gallows "
      "is complete.");
  const QCommandLineOption Help = Parser.addHelpOption();
  const QCommandLineOption Version = Parser.addVersionOption();
  const QCommandLineOption Words(
      "words", "Play with the words of FILE (plain text or a packed dictionary) for this run.",
      "FILE");
  const QCommandLineOption ChooseWords(
      "choose-words", "Choose the word list in a file dialog before the game opens.");
  const QCommandLineOption TwoPlayers(
      "two-players",
      "Two players: New Game asks one player for the secret word, and the "
      "other guesses it.");
  const QCommandLineOption ComputerGuesses(
      "computer-guesses",
      "The computer guesses your word: New Game asks its length, and you "
      "mark where each letter the computer guesses belongs.");
  const QCommandLineOption ListCategories("list-categories",
                                          "Print the categories of words, one a line, and exit.");
  const QCommandLineOption Category(
      "category", "Play with the words of the category NAME (as listed, in any case).", "NAME");
  Parser.addOption(Words);
  Parser.addOption(ListCategories);
  Parser.addOption(Category);
  Parser.addOption(ChooseWords);
  Parser.addOption(TwoPlayers);
  Parser.addOption(ComputerGuesses);

  for (const char* Name : QtValueOptions) {
    QCommandLineOption Option(QString::fromLatin1(Name), QString(), "value");
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
  for (const char* Name : QtFlagOptions) {
    QCommandLineOption Option(QString::fromLatin1(Name));
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }

  QStringList List;
  for (const std::string& Arg : Args) List << FromBytes(Arg);
  if (List.isEmpty()) List << FromBytes(Program);
  if (!Parser.parse(List)) return UsageError(Program, Parser.errorText());
  if (const QStringList Extra = Parser.positionalArguments(); !Extra.isEmpty())
    return UsageError(Program, "Unexpected argument '" + Extra.front() + "'.");

  TCommandLine Result;
  Result.Program = Program;
  const bool WantsHelp = Parser.isSet(Help) || Parser.isSet("help-all");
  if (WantsHelp || Parser.isSet(Version)) {
    Result.Action = TCommandLine::TAction::Exit;
    if (WantsHelp) {
      QString Text = Parser.helpText();
      Text.replace("<executable_name>", FromBytes(Program));
      Result.Output = ToBytes(Text);
    } else {
      Result.Output = Program + " (Hangman) " HANGMAN_VERSION "\n";
    }
    return Result;
  }
  if (Parser.isSet(Words)) {
    // The last one given wins, as with most programs' options.
    Result.WordsFile = ToBytes(Parser.values(Words).constLast());
    // An empty name would open the file dialog instead of naming a file.
    if (Result.WordsFile.empty()) return UsageError(Program, "Option 'words' needs a file name.");
    Result.HasWordsFile = true;
  }
  Result.ChooseWords = Parser.isSet(ChooseWords);
  Result.ListCategories = Parser.isSet(ListCategories);
  if (Parser.isSet(Category)) {
    Result.Category = ToBytes(Parser.values(Category).constLast());
    if (Result.Category.empty()) return UsageError(Program, "Option 'category' needs a name.");
    // A category is a list of words of its own: another list besides it is
    // a mistake, not a choice to guess at.
    if (Result.HasWordsFile || Result.ChooseWords)
      return UsageError(Program,
                        "Option 'category' cannot be used with 'words' or 'choose-words'.");
  }
  // One game a run: two ways at once is a mistake, not a choice to guess at.
  if (Parser.isSet(TwoPlayers) && Parser.isSet(ComputerGuesses))
    return UsageError(Program,
                      "Options 'two-players' and 'computer-guesses' cannot be used together.");
  Result.TwoPlayers = Parser.isSet(TwoPlayers);
  Result.ComputerGuesses = Parser.isSet(ComputerGuesses);
  if (Parser.isSet("platform")) Result.Platform = ToBytes(Parser.values("platform").constLast());
  if (Parser.isSet("display")) Result.Display = ToBytes(Parser.values("display").constLast());
  return Result;
}

TCommandLine ParseCommandLine(int argc, char* argv[]) {
  std::vector<std::string> Args;
  for (int i = 0; i < argc; ++i) Args.emplace_back(argv[i]);
  return ParseCommandLine(Args);
}
