// ejview: the electronic journal reader's window.
//   ejview [REPORT_FOLDER]                     the window on that report folder
//   ejview --screenshot FILE [REPORT_FOLDER]   a sample search on it, saved as a PNG
#include <QApplication>
#include <cstdio>

#include "app/main_window.h"
#include "app/screenshot.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("ejview");
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  QString screenshot;
  if (arguments.size() >= 2 && arguments.front() == "--screenshot") {
    arguments.removeFirst();
    screenshot = arguments.takeFirst();
  }
  ej::app::MainWindow window(arguments.isEmpty() ? QString() : arguments.front());
  if (!screenshot.isEmpty()) {
    if (ej::app::SaveSampleScreenshot(window, screenshot)) return 0;
    std::fprintf(stderr, "ejview: cannot write %s\n", qPrintable(screenshot));
    return 1;
  }
  window.show();
  return QApplication::exec();
}
