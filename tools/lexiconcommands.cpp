// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexiconcommands.h"

#include <QLocale>

#include "catalogue.h"
#include "cliui.h"
#include "commands.h"

int PrintMeaning(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  const TWordNet WordNet(TLexiconPaths::FromEnvironment().WordNet);
  const QString Word = QString::fromStdString(Line.Operands[0]);
  const QStringList Definitions = WordNet.Definitions(Word);
  if (Definitions.isEmpty()) {
    Err << ToolMessage(Line.Operands[0] + (WordNet.Available()
                                               ? ": no meaning known"
                                               : ": no meaning known (WordNet is not installed)"));
    return ExitMiss;
  }
  for (const QString& Each : Definitions) Out << Each.toStdString() << '\n';
  return ExitSuccess;
}

int PrintCategories(const TDictCommandLine& Line, std::ostream& Out, std::ostream&) {
  const QString Language =
      Line.Language.empty() ? QLocale::system().name() : QString::fromStdString(Line.Language);
  const TCatalogue Catalogue(TLexiconPaths::FromEnvironment(), Language);
  // "All words" is whichever list the game reads; it has no size of its own.
  for (const QString& Name : Catalogue.Names()) {
    const auto Category = Catalogue.Load(Name);
    if (!Category || Category->AllWords) continue;
    Out << Name.toStdString() << '\t' << Category->Words.Words.size() << '\n';
  }
  return ExitSuccess;
}
