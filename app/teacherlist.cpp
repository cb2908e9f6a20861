// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacherlist.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "category.h"
#include "hintlist.h"
#include "kvtml.h"
#include "messagebox.h"
#include "udict.h"

namespace {

// A class's vocabulary is small; a larger file is no list of this kind.
constexpr qint64 LargestList = 64 << 20;
// Enough to reach a KVTML file's root element, or a list's first line.
constexpr qint64 HeadBytes = 4096;

QString Tr(const char* Text) { return QCoreApplication::translate("TTeacherList", Text); }

}  // namespace

std::optional<TTeacherList> ReadTeacherList(const std::string& FileName,
                                            const std::string& Language) {
  // Only a regular file is opened here: a FIFO or a device is the
  // dictionary's load to refuse, and opening one could wait for ever.
  const QString Name = QFile::decodeName(FileName.c_str());
  if (!QFileInfo(Name).isFile()) return std::nullopt;
  QFile File(Name);
  if (File.size() > LargestList || !File.open(QIODevice::ReadOnly)) return std::nullopt;
  // Its first lines tell: a plain list (the game's own among them) is not
  // read twice at start-up.
  const QByteArray Head = File.peek(HeadBytes);
  const qsizetype FirstText = std::max<qsizetype>(0, Head.indexOf(Head.trimmed().left(1)));
  const qsizetype LineEnd = Head.indexOf('\n', FirstText);
  const bool Tabbed = Head.mid(FirstText, LineEnd < 0 ? -1 : LineEnd - FirstText).contains('\t');
  if (!Tabbed && !LooksLikeKvtml(Head)) return std::nullopt;
  const QByteArray Bytes = File.readAll();
  TLexEntries Entries;
  TTeacherList List;
  if (LooksLikeKvtml(Bytes)) {
    auto Read = ReadKvtml(Bytes);
    if (!Read) {
      List.Error = Read.error();
      return List;
    }
    Entries = std::move(Read->Entries);
  } else if (LooksLikeHintList(Bytes)) {
    Entries = *ReadHintList(Bytes);
  } else {
    return std::nullopt;
  }
  List.Words = MakeGameWords(Entries, Language);
  if (List.Words.Words.empty())
    List.Error = Tr(QT_TRANSLATE_NOOP("TTeacherList", "it holds no word of 3 to 10 letters a-z"));
  return List;
}

bool LoadTeacherList(const TTeacherList& List, const std::string& FileName, QWidget* Parent) {
  LoadCategoryWords(MainDic, List.Error.isEmpty() ? List.Words.Words : std::vector<std::string>{});
  MainDic.FileName = FileName;
  if (List.Error.isEmpty()) return true;
  ShowError(Parent, Tr(QT_TRANSLATE_NOOP("TTeacherList", "Cannot play %1: %2"))
                        .arg(QFile::decodeName(FileName.c_str()), List.Error));
  return false;
}
