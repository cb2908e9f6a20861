// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests of both dialogs in one application.
#include <QApplication>

int RunGetWordDlgTests(int argc, char** argv);
int RunHumanScoreDlgTests(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  int Failures = RunGetWordDlgTests(argc, argv);
  Failures += RunHumanScoreDlgTests(argc, argv);
  return Failures;
}
