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

TGameCommandLine UsageError(const std::string& Program, const std::string& What) {
  TGameCommandLine Result;
  Result.Program = Program;
  Result.Action = TGameCommandLine::TAction::Exit;
  Result.ExitCode = UsageExitCode;
  Result.Error = Program + ": " + What + "; try '" + Program + " --help' for more information\n";
  return Result;
}

// The option an argument names, as typed, without any "=value".
std::string OptionAsTyped(const std::string& Arg) { return Arg.substr(0, Arg.find('=')); }

// The name QCommandLineParser reads from an option argument: no dashes, no value.
std::string OptionName(const std::string& Arg) {
  const std::string Typed = OptionAsTyped(Arg);
  return Typed.substr(Typed.find_first_not_of('-'));
}

bool IsOptionArgument(const std::string& Arg) { return Arg.size() > 1 && Arg[0] == '-'; }

bool IsQtValueOption(const std::string& Name) {
  for (const char* Option : QtValueOptions)
    if (Name == Option) return true;
  return false;
}

// QCommandLineParser's own error texts drop the dashes and end in a full
// stop; the refusal is worded here as getopt words it, naming the argument
// as it was typed. ValueOptions: the game's options that take a value.
std::string WordedError(const QCommandLineParser& Parser, const std::vector<std::string>& Args,
                        const QStringList& ValueOptions) {
  const QStringList Unknown = Parser.unknownOptionNames();
  for (std::size_t i = 1; i < Args.size() && Args[i] != "--"; ++i) {
    const std::string& Arg = Args[i];
    if (!IsOptionArgument(Arg)) continue;
    const std::string Name = OptionName(Arg);
    const bool TakesValue = ValueOptions.contains(FromBytes(Name)) || IsQtValueOption(Name);
    const bool HasValue = Arg.find('=') != std::string::npos;
    if (TakesValue && !HasValue) ++i;  // the value may look like an option
    if (!Unknown.isEmpty()) {
      if (FromBytes(Name) != Unknown.front()) continue;
      if (Arg.size() == 2) return "invalid option -- '" + Name + "'";
      return "unrecognized option '" + Arg + "'";
    }
    if (HasValue && !TakesValue)
      return "option '" + OptionAsTyped(Arg) + "' doesn't allow an argument";
    if (TakesValue && !HasValue && i >= Args.size())
      return "option '" + Arg + "' requires an argument";
  }
  return ToBytes(Parser.errorText());
}

}  // namespace

TGameCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  const std::string Program = ProgramName(Args.empty() ? std::string() : Args.front());

  QCommandLineParser Parser;
  // "-platform offscreen" is one of Qt's options, not "-p -l -a ...".
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.setApplicationDescription(
      "Guess the secret word, letter by letter, before the gallows "
      "is complete.");
  // The short options are those of hangman-dict: -h, and -V as in gzip,
  // where -v would be verbose.
  const QCommandLineOption Help(QStringList{"h", "help"}, "Display this help and exit.");
  const QCommandLineOption Version(QStringList{"V", "version"},
                                   "Output version information and exit.");
  Parser.addOption(Help);
  Parser.addOption(Version);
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
  // Qt's name for the help of every option: the same help here.
  QCommandLineOption HiddenHelpAll("help-all");
  HiddenHelpAll.setFlags(QCommandLineOption::HiddenFromHelp);
  Parser.addOption(HiddenHelpAll);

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
  if (!Parser.parse(List)) return UsageError(Program, WordedError(Parser, Args, Words.names()));
  TGameCommandLine Result;
  Result.Program = Program;
  const bool WantsHelp = Parser.isSet(Help) || Parser.isSet(HiddenHelpAll);
  if (WantsHelp || Parser.isSet(Version)) {
    // Help or the version printed for a line that asked for more would pass
    // in silence what the rest of it asked for.
    if (Args.size() != 2)
      return UsageError(
          Program, std::string(WantsHelp ? "--help" : "--version") + " takes no other arguments");
    Result.Action = TGameCommandLine::TAction::Exit;
    if (WantsHelp) {
      QString Text = Parser.helpText();
      Text.replace("<executable_name>", FromBytes(Program));
      Result.Output = ToBytes(Text);
    } else {
      Result.Output = Program + " (Hangman) " HANGMAN_VERSION
                                "\n"
                                "Copyright (C) 2026 The Hangman developers\n"
                                "License GPLv3+: GNU GPL version 3 or later "
                                "<https://gnu.org/licenses/gpl.html>.\n"
                                "This is free software: you are free to change and "
                                "redistribute it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n";
    }
    return Result;
  }
  if (const QStringList Extra = Parser.positionalArguments(); !Extra.isEmpty())
    return UsageError(Program, "extra operand '" + ToBytes(Extra.front()) + "'");
  if (Parser.isSet(Words)) {
    // The last one given wins, as with most programs' options.
    Result.WordsFile = ToBytes(Parser.values(Words).constLast());
    // An empty name would open the file dialog instead of naming a file.
    if (Result.WordsFile.empty()) return UsageError(Program, "option '--words' needs a file name");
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
                      "options '--two-players' and '--computer-guesses' cannot be used together");
  Result.TwoPlayers = Parser.isSet(TwoPlayers);
  Result.ComputerGuesses = Parser.isSet(ComputerGuesses);
  if (Parser.isSet("platform")) Result.Platform = ToBytes(Parser.values("platform").constLast());
  if (Parser.isSet("display")) Result.Display = ToBytes(Parser.values("display").constLast());
  return Result;
}

TGameCommandLine ParseCommandLine(int argc, char* argv[]) {
  std::vector<std::string> Args;
  for (int i = 0; i < argc; ++i) Args.emplace_back(argv[i]);
  return ParseCommandLine(Args);
}
