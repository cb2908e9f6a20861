// The toolkit's floor for the start-up benchmark: the least a Qt Widgets
// program does to put a window on the screen. It shows an empty window,
// maximised as the game's is, and quits once the window has been painted for
// the first time: the moment the game waits for under HANGMAN_EXIT_WHEN_SHOWN.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// Quits the application after the watched widget's first paint.
class TQuitWhenPainted : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Quitting) {
      Quitting = true;
      std::printf("shown\n");
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  bool Quitting = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  TQuitWhenPainted Quitter;
  Window.installEventFilter(&Quitter);
  Window.showMaximized();
  return QApplication::exec();
}
