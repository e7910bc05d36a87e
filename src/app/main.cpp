// ejview: the electronic journal reader's window.
//   ejview [REPORT_FOLDER]                     the window on that report folder
//   ejview --screenshot FILE [REPORT_FOLDER]   a sample search on it, saved as a PNG
#include <QApplication>
#include <cstdio>
#include <memory>

#include "app/log_file.h"
#include "app/main_window.h"
#include "app/no_display_guard.h"
#include "app/screenshot.h"

int main(int argc, char** argv) {
  std::unique_ptr<QApplication> application;
  {
    const ej::app::NoDisplayGuard guard;
    application = std::make_unique<QApplication>(argc, argv);
  }
  QApplication::setApplicationName("ejview");
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  QString screenshot;
  if (arguments.size() >= 2 && arguments.front() == "--screenshot") {
    arguments.removeFirst();
    screenshot = arguments.takeFirst();
  }
  ej::app::OpenLogFile();
  int status = 0;
  {
    ej::app::MainWindow window(arguments.isEmpty() ? std::nullopt
                                                   : std::optional<QString>(arguments.front()));
    if (screenshot.isEmpty()) {
      window.show();
      status = QApplication::exec();
    } else if (!ej::app::SaveSampleScreenshot(window, screenshot)) {
      std::fprintf(stderr, "ejview: cannot write %s\n", qPrintable(screenshot));
      status = 1;
    }
  }
  ej::app::CloseLogFile();
  return status;
}
