// The Tricky level's cost: one ProcessGuess at level 10 with every flag-free
// ten-letter word of a large list as candidates, in the real main window on
// the offscreen platform, against the least such a guess must do: one pass
// over the same candidates that drops those holding the letter.
//
// Usage: bench_tricky --words=PLAIN [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "form1.h"
#include "udict.h"

namespace {

constexpr char Guess = 'E';  // the letter most words hold: the most to drop
constexpr std::uint8_t Length = 10;

// Questions nobody answers: the start-up's own load finds no word list
// beside this program, and must not stop for a message box.
struct TSilentUI : TDicUI {
  void ShowMessage(const std::string&) override {}
  bool ConfirmYesNo(const std::string&) override { return false; }
  TAnswer AskYesNoCancel(const std::string&) override { return TAnswer::Cancel; }
  std::string ChooseFile() override { return {}; }
};

std::vector<std::string> TenLetterWords(TDic& Dic) {
  std::vector<std::string> Words;
  Dic.SetRange('a', Length, 'z', Length);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10)) {
    if (Flag40 || Flag20 || Flag10) continue;
    for (char& c : Word) c = static_cast<char>(c - 'a' + 'A');
    Words.push_back(Word);
  }
  return Words;
}

struct TTrickyGame {
  TForm1* Form;
  const std::vector<std::string>* Words;
};

void ProcessGuessTricky(benchmark::State& State, TTrickyGame Game) {
  TForm1& Form = *Game.Form;
  const std::vector<std::string>* Words = Game.Words;
  Form.Levelbar->setValue(10);
  std::size_t Left = 0;
  for (auto _ : State) {
    State.PauseTiming();
    Form.NewGameBtnClick();
    Form.Candidates = *Words;
    Form.SecretWord = Words->back();
    Form.WordLbl->setText(QString("_ ").repeated(Length));
    QCoreApplication::processEvents();
    State.ResumeTiming();
    benchmark::DoNotOptimize(Form.ProcessGuess(Guess));
    State.PauseTiming();
    Left = Form.Candidates.size();
    QCoreApplication::processEvents();
    State.ResumeTiming();
  }
  State.counters["candidates"] = static_cast<double>(Words->size());
  State.counters["left"] = static_cast<double>(Left);
}

void OnePassFilter(benchmark::State& State, const std::vector<std::string>* Words) {
  std::size_t Left = 0;
  for (auto _ : State) {
    State.PauseTiming();
    std::vector<std::string> Candidates = *Words;
    State.ResumeTiming();
    std::erase_if(Candidates,
                  [](const std::string& Word) { return Word.find(Guess) != std::string::npos; });
    benchmark::DoNotOptimize(Candidates.data());
    Left = Candidates.size();
  }
  State.counters["candidates"] = static_cast<double>(Words->size());
  State.counters["left"] = static_cast<double>(Left);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::string WordsFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view Arg = argv[i];
    if (Arg.starts_with("--words=")) {
      WordsFile = Arg.substr(8);
    } else {
      std::cerr << "bench_tricky: unknown argument " << Arg << '\n';
      return 2;
    }
  }
  if (WordsFile.empty()) {
    std::cerr << "usage: bench_tricky --words=PLAIN [Google Benchmark flags]\n";
    return 2;
  }

  TSilentUI Silent;
  MainDic.UI = &Silent;
  // The window's own start-up loads MainDic first; the list replaces that.
  TForm1 Form;
  Form1 = &Form;
  Form.show();
  MainDic.LoadDic(WordsFile);
  if (!MainDic.Loaded) {
    std::cerr << "bench_tricky: cannot load " << WordsFile << '\n';
    return 2;
  }
  const std::vector<std::string> Words = TenLetterWords(MainDic);

  benchmark::RegisterBenchmark("ProcessGuessTricky", ProcessGuessTricky, TTrickyGame{&Form, &Words})
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OnePassFilter", OnePassFilter, &Words)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Form1 = nullptr;
  return 0;
}
