// Start-up of the game: the application, the main window (which loads the
// words), then the hidden secret-word dialog, dictionary form and
// letter-placement dialog, in that order; then the event loop.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "appicon.h"
#include "startup.h"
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
  // The name message boxes carry as their title. A display name set apart
  // from it would be appended to every window's title, captions included.
  QApplication::setApplicationName("Hangman");
  QApplication::setDesktopFileName("hangman");
  QApplication::setWindowIcon(HangmanIcon());

  TWindows Windows;

  TQuitWhenPainted Quitter;
  if (qEnvironmentVariableIsSet("HANGMAN_EXIT_WHEN_SHOWN"))
    Windows.MainForm->installEventFilter(&Quitter);
  Windows.MainForm->showMaximized();
  return QApplication::exec();
}
