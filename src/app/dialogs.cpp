/*
 * Keeps module-wide dialog state: the application title, an optional seam, and the report folder
 * that must not be written into. Each dialog function checks the seam first and, when one is set,
 * asks it instead of opening a Qt dialog. Save names and printer choices then pass through the
 * same report-folder refusal either way, and the refusal box itself goes through ShowMessageBox. A
 * test recorder therefore sees the same error text a user would.
 */
#include "app/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "app/display_text.h"
#include "journal/report_folder_guard.h"

namespace ej::app {
namespace {

QString& Title() {
  static QString title;
  return title;
}

DialogSeam* activeSeam = nullptr;

QString& ReadOnlyFolder() {
  static QString folder;
  return folder;
}

// A file chosen in the report folder is refused, with the command line's message.
bool RefusedAsReportFolder(QWidget* owner, const QString& file) {
  if (!LiesInReportFolder(ToPath(file), ToPath(ReadOnlyFolder()))) return false;
  // ShowErrorBox goes through ShowMessageBox, so with a seam set the refusal reaches the seam's
  // Show rather than a real box.
  ShowErrorBox(owner, ToDisplay(RefusedWriteMessage("The file", ToPath(file))));
  return true;
}

QMessageBox::Icon IconOfKind(MessageKind kind) {
  switch (kind) {
    case MessageKind::kWarning:
      return QMessageBox::Warning;
    case MessageKind::kError:
      return QMessageBox::Critical;
    case MessageKind::kInformation:
      return QMessageBox::Information;
    case MessageKind::kQuestion:
      return QMessageBox::Question;
    case MessageKind::kPlain:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString ApplicationTitle() { return Title(); }
void SetApplicationTitle(const QString& title) { Title() = title; }

void SetDialogSeam(DialogSeam* seam) { activeSeam = seam; }

void ShowMessageBox(QWidget* owner, const QString& text, MessageKind kind, const QString& caption) {
  // The title is read at show time, so a title set later still applies to boxes shown afterwards.
  const QString shownCaption = caption.isEmpty() ? ApplicationTitle() : caption;
  const QMessageBox::Icon icon = IconOfKind(kind);
  if (activeSeam != nullptr) {
    activeSeam->Show(icon, shownCaption, text);
    return;
  }
  QMessageBox box(icon, shownCaption, text, QMessageBox::Ok, owner);
  box.exec();
}

QString WithFullStop(const QString& message) {
  // Appends "." only when the last character's code is above that of ".", so text ending in ".",
  // "!", ")" or a space is left alone. For example, "Disk full" becomes "Disk full." and "Stop!"
  // stays as it is; empty text stays empty.
  return !message.isEmpty() && message.back() > QChar('.') ? message + '.' : message;
}

void ShowErrorBox(QWidget* owner, const QString& message) {
  ShowMessageBox(owner, WithFullStop(message), MessageKind::kError, ApplicationTitle());
}

std::optional<QString> ChooseFolder(QWidget* owner, const QString& title, const QString& start) {
  if (activeSeam != nullptr) return activeSeam->ChooseFolder(title, start);
  const QString from =
      start.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : start;
  const QString chosen = QFileDialog::getExistingDirectory(owner, title, from);
  // getExistingDirectory returns an empty string when the dialog is cancelled, which is mapped to
  // nullopt.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<QString> SaveFileName(QWidget* owner, const QString& filter, const QString& suffix,
                                    const QString& start) {
  QString chosen;
  if (activeSeam != nullptr) {
    const auto answer = activeSeam->SaveFileName(filter, suffix, start);
    if (!answer) return std::nullopt;
    chosen = *answer;
  } else {
    QFileDialog dialog(owner, QString(), start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // No overwrite question is asked.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    chosen = dialog.selectedFiles().front();
  }
  // Applied after both branches, so a name returned by a seam gets the suffix too. For example,
  // "found" with suffix "csv" becomes "found.csv", while "report.v2" already has the suffix "v2"
  // and is left alone.
  if (QFileInfo(chosen).suffix().isEmpty()) chosen += "." + suffix;
  // Checked after the suffix is added, so the name tested is the one that will be written.
  if (RefusedAsReportFolder(owner, chosen)) return std::nullopt;
  return chosen;
}

void SetReadOnlyFolder(const QString& folder) { ReadOnlyFolder() = folder; }

bool ConfirmPrinter(QWidget* owner, QPrinter& printer) {
  bool confirmed = false;
  if (activeSeam != nullptr) {
    confirmed = activeSeam->ConfirmPrinter(printer);
  } else {
    QPrintDialog dialog(&printer, owner);
    confirmed = dialog.exec() == QDialog::Accepted;
  }
  // An empty output file name means a real printer, and the folder check is skipped. Only printing
  // to a file can be refused.
  return confirmed && (printer.outputFileName().isEmpty() ||
                       !RefusedAsReportFolder(owner, printer.outputFileName()));
}

}  // namespace ej::app
