// SPDX-License-Identifier: GPL-3.0-or-later
#include "sensecounts.h"

#include <algorithm>
#include <map>

namespace {

bool AllLetters(const QByteArray& Lemma) {
  return !Lemma.isEmpty() &&
         std::ranges::all_of(Lemma, [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::vector<TSenseCount> ReadSenseCounts(QByteArrayView CntList) {
  std::vector<TSenseCount> Counts;
  for (const QByteArray& Line : CntList.toByteArray().split('\n')) {
    const QList<QByteArray> Fields = Line.trimmed().split(' ');
    if (Fields.size() != 3) continue;
    const qsizetype Percent = Fields[0].indexOf('%');
    const QList<QByteArray> Key = Fields[0].mid(Percent + 1).split(':');
    if (Percent <= 0 || Key.size() < 2) continue;
    bool Ok[4] = {};
    TSenseCount Each{Fields[0].left(Percent), Key[0].toInt(&Ok[0]), Key[1].toInt(&Ok[1]),
                     Fields[1].toInt(&Ok[2]), Fields[2].toInt(&Ok[3])};
    if (std::ranges::all_of(Ok, [](bool b) { return b; })) Counts.push_back(std::move(Each));
  }
  return Counts;
}

std::vector<QByteArray> FirstSenseLemmas(const std::vector<TSenseCount>& Counts, int Part,
                                         int LexFile) {
  std::vector<QByteArray> Lemmas;
  for (const TSenseCount& Each : Counts)
    if (Each.Part == Part && Each.LexFile == LexFile && Each.Sense == 1 && Each.Count > 0)
      Lemmas.push_back(Each.Lemma);
  std::ranges::sort(Lemmas);
  Lemmas.erase(std::unique(Lemmas.begin(), Lemmas.end()), Lemmas.end());
  return Lemmas;
}

std::vector<QByteArray> MostMetLemmas(const std::vector<TSenseCount>& Counts) {
  std::map<QByteArray, long long> Totals;
  for (const TSenseCount& Each : Counts)
    if (AllLetters(Each.Lemma)) Totals[Each.Lemma] += Each.Count;
  std::vector<std::pair<long long, QByteArray>> Ranked;
  for (const auto& [Lemma, Total] : Totals)
    if (Total > 0) Ranked.emplace_back(-Total, Lemma);
  std::ranges::sort(Ranked);
  std::vector<QByteArray> Lemmas;
  for (auto& Each : Ranked) Lemmas.push_back(std::move(Each.second));
  return Lemmas;
}
