// Start-up of the game: the application, the main window (which loads the
// words), then the hidden secret-word dialog, dictionary form and
// letter-placement dialog, in that order; then the event loop.
#include <QApplication>
#include <memory>

#include "dicform.h"
#include "form1.h"
#include "getworddlg.h"
#include "humanscoredlg.h"

int main(int argc, char* argv[]) {
  QApplication App(argc, argv);
  QApplication::setApplicationName("hangman");
  QApplication::setDesktopFileName("hangman");

  auto MainForm = std::make_unique<TForm1>();
  Form1 = MainForm.get();
  auto WordDialog = std::make_unique<TGetWordDlg>();
  GetWordDlg = WordDialog.get();
  auto DictionaryForm = std::make_unique<TDicForm>();
  DicForm = DictionaryForm.get();
  auto ScoreDialog = std::make_unique<THumanScoreDlg>();
  HumanScoreDlg = ScoreDialog.get();

  MainForm->showMaximized();
  const int Result = QApplication::exec();

  // The globals must not outlive the objects, destroyed in reverse order.
  HumanScoreDlg = nullptr;
  DicForm = nullptr;
  GetWordDlg = nullptr;
  Form1 = nullptr;
  return Result;
}
