// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwords.h"

#include <QFile>
#include <QStringList>
#include <QTimer>
#include <array>
#include <optional>

#include "fileio.h"
#include "form1.h"
#include "messagebox.h"
#include "udict.h"

namespace {

// How many skipped words of each kind a report names.
constexpr int NamedSkipped = 5;
// Longer names are cut short in the report.
constexpr int LongestName = 24;

QString Named(const std::string& Written) {
  const QString Name = QString::fromStdString(Written);
  return Name.size() > LongestName ? Name.left(LongestName) + QChar(0x2026) : Name;
}

}  // namespace

QString ShownFileName(const std::string& FileName) {
  return QFile::decodeName(ShownName(FileName).c_str());
}

QString TPlayerWordsText::Failure(const TPlayerList& List, const std::string& FileName) {
  switch (List.Failure) {
    case TListFailure::None:
      return {};
    case TListFailure::Missing:
      return tr("not found");
    case TListFailure::Unreadable: {
      // The system's reason without the file's name, which the line gives.
      const std::string Prefix = "Cannot read " + ShownName(FileName) + ": ";
      const std::string& Message = List.SystemMessage;
      return tr("cannot be read: %1")
          .arg(QString::fromStdString(Message.starts_with(Prefix) ? Message.substr(Prefix.size())
                                                                  : Message));
    }
    case TListFailure::Damaged:
      return tr("damaged at line %1").arg(List.DamagedLine);
    case TListFailure::NoWordToPlay:
      return tr("no word of 3 to 10 letters");
  }
  return {};
}

QString TPlayerWordsText::FallBack(const std::string& FileName, const TPlayerList& List,
                                   const std::string& Instead) {
  return tr("The word list %1 cannot be played: %2.")
             .arg(ShownFileName(FileName), Failure(List, FileName)) +
         "\n" + tr("The game plays %1 instead.").arg(ShownFileName(Instead));
}

QString TPlayerWordsText::SkippedReport(const std::string& FileName, const TPlayerList& List) {
  const std::vector<TSkippedWord>& Skipped = List.Read.Skipped;
  if (Skipped.empty()) return {};
  const std::array<QString, 4> Reasons{
      tr("Too short (fewer than 3 letters): %1"),
      tr("Too long (more than 10 letters): %1"),
      tr("Not one word (an apostrophe, a hyphen or a digit inside): %1"),
      tr("A letter that cannot be played: %1"),
  };
  QStringList Lines{tr("Word list %1").arg(ShownFileName(FileName)),
                    tr("Words that play: %1").arg(List.Read.Words.size()),
                    tr("Words skipped: %1").arg(Skipped.size())};
  for (std::size_t Reason = 0; Reason < Reasons.size(); ++Reason) {
    QStringList Names;
    int Count = 0;
    for (const TSkippedWord& Word : Skipped) {
      if (static_cast<std::size_t>(Word.Reason) != Reason) continue;
      if (++Count <= NamedSkipped) Names << Named(Word.Written);
    }
    if (Count == 0) continue;
    if (Count > NamedSkipped) Names << QString(QChar(0x2026));
    Lines << Reasons[Reason].arg(Count) + " (" + Names.join(", ") + ")";
  }
  return Lines.join("\n");
}

void ReportSkippedWords(QWidget& Window, const QString& Report) {
  if (Report.isEmpty()) return;
  QTimer::singleShot(0, &Window, [&Window, Report] { ShowMessage(&Window, Report); });
}

void PlayPlayerList(TForm1& MainForm, const std::string& FileName, const TPlayerList& List) {
  if (List.Read.Encoding == TListEncoding::Packed)
    MainForm.LoadWords(FileName);
  else
    MainDic.LoadWordList(List.Read.Words, FileName);
}

QString LoadStartUpWords(TForm1& MainForm, const TWordsChoice& Choice, const std::string& GameList,
                         const TPlayerList* Given) {
  if (Choice.Source == TWordsSource::Game) {
    MainForm.LoadWords(Choice.File);
    return {};
  }
  std::optional<TPlayerList> Read;
  const TPlayerList& List =
      Given ? *Given : Read.emplace(ReadPlayerList(Choice.File, LetterFoldFor(Choice.Language)));
  if (List.Failure != TListFailure::None) {
    ShowMessage(&MainForm, TPlayerWordsText::FallBack(Choice.File, List, GameList));
    MainForm.LoadWords(GameList);
    return {};
  }
  PlayPlayerList(MainForm, Choice.File, List);
  return TPlayerWordsText::SkippedReport(Choice.File, List);
}
