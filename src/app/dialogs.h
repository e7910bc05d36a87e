// The window's message boxes and dialogs, behind a seam: tests put a recorder in place of the
// real ones and answer them without a user.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

class QPrinter;

class QWidget;

namespace ej::app {

// The application title: the caption of error boxes and the default caption of message boxes.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;
  virtual void Show(QMessageBox::Icon icon, const QString& caption, const QString& text) = 0;
  // The folder chosen, or nothing when the dialog was cancelled.
  virtual std::optional<QString> ChooseFolder(const QString& title, const QString& start) = 0;
  // The file name chosen in a save dialog, or nothing when it was cancelled.
  virtual std::optional<QString> SaveFileName(const QString& filter, const QString& suffix,
                                              const QString& start) = 0;
  // Whether the print dialog was confirmed; it sets up the printer.
  virtual bool ConfirmPrinter(QPrinter& printer) = 0;
};

// Replaces the real dialogs by `seam` until called again with nullptr. The seam is not owned.
void SetDialogSeam(DialogSeam* seam);

// The kinds of message box, by their icon.
enum class MessageKind { kWarning, kError, kInformation, kQuestion, kPlain };

// A message box with one OK button; an empty caption becomes the application title.
void ShowMessageBox(QWidget* owner, const QString& text, MessageKind kind,
                    const QString& caption = {});

// A message whose last character sorts after "." (a letter or a digit) with a "." appended.
QString WithFullStop(const QString& message);

// The top-level error box: the application title as caption, the error icon and one OK button,
// the message WithFullStop.
void ShowErrorBox(QWidget* owner, const QString& message);

// The folder dialog, opening on `start` (the desktop when empty). Nothing when cancelled.
std::optional<QString> ChooseFolder(QWidget* owner, const QString& title, const QString& start);

// The report folder the window reads, which no dialog may choose to write into.
void SetReadOnlyFolder(const QString& folder);

// The save dialog with one filter ("Text file (*.txt)"), opening on `start`. A name typed without
// an extension gets `suffix`. Nothing when cancelled, and nothing, after an error box saying why,
// when the name chosen lies in the report folder.
std::optional<QString> SaveFileName(QWidget* owner, const QString& filter, const QString& suffix,
                                    const QString& start);

// The print dialog on `printer`; false when cancelled, and false after an error box when it
// prints to a file in the report folder.
bool ConfirmPrinter(QWidget* owner, QPrinter& printer);

}  // namespace ej::app
