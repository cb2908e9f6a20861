// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordhelp.h"

#include <QRegularExpression>

#include "wordnet.h"

namespace {

// Looks a word up by its lower-case key in two sources, the list's own hints and WordNet, which
// may be null. Hint asks the list first and Meaning asks WordNet first. Hint passes what it finds
// through MaskedWord, while Meaning returns the text as it stands.
std::string Lower(const std::string& Word) {
  return QString::fromStdString(Word).toLower().toStdString();
}

}  // namespace

QString MaskedWord(const QString& Text, const QString& Word) {
  if (Word.isEmpty()) return Text;
  // The word boundary is asked for in front only: "cat" also covers "cats" but not the end of
  // "tomcat". Escaping makes punctuation in Word stand for itself.
  const QRegularExpression Whole(
      "\\b" + QRegularExpression::escape(Word) + "\\w*",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  return QString(Text).replace(Whole, QString(QChar(0x2026)));
}

TWordHelp::TWordHelp(const TWordNet* WordNet, std::map<std::string, QString> Hints_)
    : Net(WordNet), Hints(std::move(Hints_)) {}

QString TWordHelp::Hint(const std::string& Word) const {
  const std::string Key = Lower(Word);
  // A list's own hint may name its word too ("a cat is a small pet").
  if (const auto Own = Hints.find(Key); Own != Hints.end())
    return MaskedWord(Own->second, QString::fromStdString(Key));
  if (!Net) return {};
  return MaskedWord(Net->FirstDefinition(QString::fromStdString(Key)), QString::fromStdString(Key));
}

QString TWordHelp::Meaning(const std::string& Word) const {
  const std::string Key = Lower(Word);
  if (Net)
    if (QString Definition = Net->FirstDefinition(QString::fromStdString(Key));
        !Definition.isEmpty())
      return Definition;
  if (const auto Own = Hints.find(Key); Own != Hints.end()) return Own->second;
  return {};
}
