// ejview: the electronic journal reader's window.
//   ejview [REPORT_FOLDER]                     the window on that report folder
//   ejview --screenshot FILE [REPORT_FOLDER]   a sample search on it, saved as a PNG
//   ejview --pictures FOLDER [--size WxH] [--captions FILE] [REPORT_FOLDER]
//                                              every state a user meets, one PNG each
//   ejview --version                           the version and the caption file read
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/captions.h"
#include "app/display_text.h"
#include "app/log_file.h"
#include "app/main_window.h"
#include "app/no_display_guard.h"
#include "app/window_pictures.h"
#include "common/version.h"
#include "files/ini_file.h"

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

// A picture instead of the window: --screenshot FILE, or --pictures FOLDER with its options.
struct PictureRequest {
  QString Output;  // the file or the folder; empty: the window
  bool EveryState = false;
  QString Size;      // WxH; empty: the window's own size
  QString Captions;  // a caption file instead of the one beside the program
};

// Takes the picture options off the front of the arguments; the report folder is left.
PictureRequest TakePictureRequest(QStringList& arguments) {
  PictureRequest request;
  if (arguments.size() < 2) return request;
  if (arguments.front() != "--screenshot" && arguments.front() != "--pictures") return request;
  request.EveryState = arguments.takeFirst() == "--pictures";
  request.Output = arguments.takeFirst();
  while (arguments.size() >= 2) {
    QString* value = arguments.front() == "--size"       ? &request.Size
                     : arguments.front() == "--captions" ? &request.Captions
                                                         : nullptr;
    if (value == nullptr) break;
    arguments.removeFirst();
    *value = arguments.takeFirst();
  }
  return request;
}

int DrawPictures(ej::app::MainWindow& window, const PictureRequest& request) {
  if (!request.Captions.isEmpty()) {
    window.UseCaptions(ej::IniFile(ej::app::ToPath(request.Captions)));
  }
  if (!request.Size.isEmpty()) {
    const QStringList size = request.Size.split('x');
    window.resize(size.value(0).toInt(), size.value(1).toInt());
  }
  std::optional<QString> unwritten;
  if (request.EveryState) {
    QDir().mkpath(request.Output);
    unwritten = ej::app::SaveWindowPictures(window, request.Output);
  } else if (!ej::app::SaveSampleScreenshot(window, request.Output)) {
    unwritten = request.Output;
  }
  if (!unwritten) return 0;
  std::fprintf(stderr, "ejview: cannot write %s\n", qPrintable(*unwritten));
  return 1;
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
  const PictureRequest pictures = TakePictureRequest(arguments);
  ej::app::OpenLogFile();
  int status = 0;
  {
    ej::app::MainWindow window(arguments.isEmpty() ? std::nullopt
                                                   : std::optional<QString>(arguments.front()));
    if (pictures.Output.isEmpty()) {
      window.show();
      status = QApplication::exec();
    } else {
      status = DrawPictures(window, pictures);
    }
  }
  ej::app::CloseLogFile();
  return status;
}
