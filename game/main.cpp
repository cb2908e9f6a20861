// Start-up of the game: the application, the main window (which loads the
// words), then the hidden secret-word dialog, dictionary form and
// letter-placement dialog, in that order; then the event loop.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "dicform.h"
#include "form1.h"
#include "getworddlg.h"
#include "humanscoredlg.h"
#include "udict.h"

namespace {

// With HANGMAN_EXIT_WHEN_SHOWN set, the start-up benchmark's stopwatch: quits
// once the main window has been painted, saying how many words were loaded.
class TQuitWhenPainted : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Quitting) {
      Quitting = true;
      std::printf("shown with %zu words\n", MainDic.Words.size());
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  bool Quitting = false;
};

}  // namespace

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

  TQuitWhenPainted Quitter;
  if (qEnvironmentVariableIsSet("HANGMAN_EXIT_WHEN_SHOWN")) MainForm->installEventFilter(&Quitter);
  MainForm->showMaximized();
  const int Result = QApplication::exec();

  // The globals must not outlive the objects, destroyed in reverse order.
  HumanScoreDlg = nullptr;
  DicForm = nullptr;
  GetWordDlg = nullptr;
  Form1 = nullptr;
  return Result;
}
