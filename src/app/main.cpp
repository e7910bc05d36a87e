// ejview: the electronic journal reader's window.
//   ejview [REPORT_FOLDER]                     the window on that report folder
//   ejview --screenshot FILE [REPORT_FOLDER]   a sample search on it, saved as a PNG
//   ejview --version                           the version and the caption file read
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/captions.h"
#include "app/log_file.h"
#include "app/main_window.h"
#include "app/no_display_guard.h"
#include "app/screenshot.h"
#include "common/version.h"

namespace {

// Needs no display: what a user asks when the captions are not the expected ones.
int PrintVersion(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const std::filesystem::path strings = ej::app::StringsFilePath();
  std::error_code error;
  const bool found = std::filesystem::is_regular_file(strings, error);
  std::printf("ejview %s\ncaptions: %s\n", ej::VersionText().c_str(),
              found ? reinterpret_cast<const char*>(strings.u8string().c_str()) : "built-in");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return PrintVersion(argc, argv);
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
