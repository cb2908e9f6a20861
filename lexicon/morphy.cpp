// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphy.h"

#include <algorithm>
#include <utility>

namespace {

using TRule = std::pair<const char*, const char*>;  // ending, what replaces it

// WordNet's detachment rules, in its order.
constexpr TRule NounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                               {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// Order matters where two rules share an ending, as BaseForms takes the first defined result:
// "hoped" is tried as "hope" before "hop".
constexpr TRule VerbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                               {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr TRule AdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::pair<const TRule*, const TRule*> RulesOf(TPartOfSpeech Part) {
  switch (Part) {
    case TPartOfSpeech::Noun:
      return {std::begin(NounRules), std::end(NounRules)};
    case TPartOfSpeech::Verb:
      return {std::begin(VerbRules), std::end(VerbRules)};
    case TPartOfSpeech::Adjective:
      return {std::begin(AdjectiveRules), std::end(AdjectiveRules)};
    case TPartOfSpeech::Adverb:
      break;
  }
  // Adverbs have no endings to detach. Two null pointers make an empty range, so the loop in
  // RegularBaseForms ends before it starts.
  return {nullptr, nullptr};
}

void AddOnce(std::vector<QByteArray>& Forms, const QByteArray& Form) {
  if (!Form.isEmpty() && std::ranges::find(Forms, Form) == Forms.end()) Forms.push_back(Form);
}

}  // namespace

std::vector<QByteArray> RegularBaseForms(const QByteArray& Word, TPartOfSpeech Part) {
  std::vector<QByteArray> Forms;
  // "glass" and "mass" are not plurals; WordNet leaves a noun in -ss alone.
  if (Part == TPartOfSpeech::Noun && Word.endsWith("ss")) return Forms;
  const auto [First, Last] = RulesOf(Part);
  // Every rule that fits adds a candidate, so a form can appear twice: the verb "boxes" gives
  // "boxe", "boxe" again, then "box".
  for (const TRule* Rule = First; Rule != Last; ++Rule) {
    const QByteArrayView Ending(Rule->first);
    // Something must be left in front of the ending, so "s" alone gives no form.
    if (Word.size() <= Ending.size() || !Word.endsWith(Ending)) continue;
    Forms.push_back(Word.first(Word.size() - Ending.size()) + Rule->second);
  }
  return Forms;
}

std::vector<QByteArray> BaseForms(const QByteArray& Word, TPartOfSpeech Part,
                                  QByteArrayView ExceptionLine,
                                  const std::function<bool(const QByteArray&)>& Defined) {
  std::vector<QByteArray> Forms;
  // Finding Word itself does not end the search: its base forms still follow it.
  if (Defined(Word)) Forms.push_back(Word);
  if (!ExceptionLine.isEmpty()) {
    // "inflected base base ...": every field after the first.
    const QList<QByteArray> Fields = ExceptionLine.toByteArray().split(' ');
    for (qsizetype i = 1; i < Fields.size(); ++i)
      if (Defined(Fields[i])) AddOnce(Forms, Fields[i]);
    // An exception line settles the matter: the regular endings are not tried after it, even when
    // none of the bases it lists is defined.
    return Forms;
  }
  for (const QByteArray& Form : RegularBaseForms(Word, Part))
    if (Defined(Form)) {
      AddOnce(Forms, Form);
      break;
    }
  return Forms;
}
