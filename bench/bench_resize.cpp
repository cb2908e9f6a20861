// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one step of a dragged window edge: the game's window, in the
// middle of a game, resized by a few pixels about 1920 x 1080, laid out again
// at the new zoom and painted whole; against one paint of the window at the
// same size without a change. A step must stay well under a frame.
//
// Usage: bench_resize --words=PLAIN [Google Benchmark flags]
// (on the offscreen platform unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <iostream>
#include <string>
#include <string_view>

#include "benchargs.h"
#include "form1.h"
#include "stderrui.h"
#include "udict.h"

namespace {

constexpr QSize Screen(1920, 1080);
constexpr int Step = 8;  // pixels an edge moves between two events of a drag

void Settle() { QCoreApplication::processEvents(); }

void ResizeStep(benchmark::State& State, TForm1* Window) {
  int Steps = 0;
  for (auto _ : State) {
    // Back and forth, so that every step is a new size and a new zoom.
    const int Shrink = (++Steps % 2) * Step;
    Window->resize(Screen.width() - Shrink, Screen.height() - Shrink);
    Window->repaint();
    Settle();
  }
  State.counters["zoom"] = Window->Zoom().Factor;
}

void RepaintOnly(benchmark::State& State, TForm1* Window) {
  Window->resize(Screen);
  Settle();
  for (auto _ : State) {
    Window->repaint();
    Settle();
  }
  State.counters["zoom"] = Window->Zoom().Factor;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::string WordsFile;
  if (!ReadBenchArguments(argc, argv, "bench_resize", {{"--words=", &WordsFile}})) return 2;
  if (WordsFile.empty()) {
    std::cerr << "usage: bench_resize --words=PLAIN [Google Benchmark flags]\n";
    return 2;
  }

  // The window's own load looks beside this program and finds nothing.
  TStderrUI UI;
  MainDic.UI = &UI;
  TForm1 Window;
  Form1 = &Window;
  MainDic.LoadDic(QFile::encodeName(QString::fromStdString(WordsFile)).toStdString());
  if (!MainDic.Loaded) {
    std::cerr << "bench_resize: cannot load " << WordsFile << '\n';
    return 2;
  }
  Window.resize(Screen);
  Window.show();
  Settle();
  // A game under way: the word, the guesses and six pieces of the figure.
  Window.Random.seed(1);
  Window.NewGameBtnClick();
  for (char Letter : std::string("ETAOINSRHLDCUMFPGWYBVKXJQZ")) {
    if (Window.PiecesDrawn >= 6 || !Window.InPlay()) break;
    Window.ProcessGuess(Letter);
  }
  Settle();

  benchmark::RegisterBenchmark("ResizeStep", ResizeStep, &Window)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RepaintOnly", RepaintOnly, &Window)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Form1 = nullptr;
  MainDic.UI = nullptr;
  return 0;
}
