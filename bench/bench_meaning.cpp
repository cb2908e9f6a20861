// SPDX-License-Identifier: GPL-3.0-or-later
// A word's meaning from Debian's WordNet as the end of a game looks it up:
// the first definition of a word through WordNet's rules for inflected
// forms, the files already mapped (Warm) and the first look-up of a run,
// which maps them (Cold); a word WordNet lacks costs every part of speech.
//
// Usage: bench_meaning [--wordnet=FOLDER] [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QStringList>
#include <iostream>
#include <string>

#include "benchargs.h"
#include "wordnet.h"

namespace {

// Base forms, plurals, irregular and regular inflections, and a miss.
const QStringList Words{"dog",    "dogs",  "running", "geese",   "happier",
                        "boxes",  "women", "jumped",  "quickly", "zebra",
                        "xyzzyq", "ran",   "bigger",  "church",  "mice"};

void FirstDefinitionWarm(benchmark::State& State, const QString* Folder) {
  const TWordNet Net(*Folder);
  Net.FirstDefinition("dog");  // the files mapped
  qsizetype i = 0, Found = 0;
  for (auto _ : State) {
    const QString Meaning = Net.FirstDefinition(Words[i++ % Words.size()]);
    Found += !Meaning.isEmpty();
    benchmark::DoNotOptimize(Meaning.data());
  }
  State.counters["found_share"] =
      static_cast<double>(Found) / static_cast<double>(std::max<qsizetype>(i, 1));
}

void FirstDefinitionCold(benchmark::State& State, const QString* Folder) {
  qsizetype i = 0;
  for (auto _ : State) {
    const TWordNet Net(*Folder);
    const QString Meaning = Net.FirstDefinition(Words[i++ % Words.size()]);
    benchmark::DoNotOptimize(Meaning.data());
  }
}

void AllDefinitions(benchmark::State& State, const QString* Folder) {
  const TWordNet Net(*Folder);
  Net.FirstDefinition("dog");
  qsizetype i = 0;
  for (auto _ : State) {
    const QStringList Meanings = Net.Definitions(Words[i++ % Words.size()]);
    benchmark::DoNotOptimize(Meanings.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string Given = DebianWordNetFolder;
  if (!ReadBenchArguments(argc, argv, "bench_meaning", {{"--wordnet=", &Given}})) return 2;
  static const QString Folder = QString::fromStdString(Given);
  if (!TWordNet(Folder).Available()) {
    std::cerr << "bench_meaning: no WordNet in " << Folder.toStdString()
              << " (scripts/deps.sh bench installs wordnet-base)\n";
    return 2;
  }
  benchmark::RegisterBenchmark("FirstDefinitionWarm", FirstDefinitionWarm, &Folder)->UseRealTime();
  benchmark::RegisterBenchmark("FirstDefinitionCold", FirstDefinitionCold, &Folder)->UseRealTime();
  benchmark::RegisterBenchmark("AllDefinitions", AllDefinitions, &Folder)->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
