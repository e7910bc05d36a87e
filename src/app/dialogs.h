// The window's message boxes, behind a seam: tests put a recorder in place of the real boxes and
// answer them without a user.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ej::app {

// The application title: the caption of error boxes and the default caption of message boxes.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

class MessageSeam {
 public:
  virtual ~MessageSeam() = default;
  virtual void Show(QMessageBox::Icon icon, const QString& caption, const QString& text) = 0;
};

// Replaces the real boxes by `seam` until called again with nullptr. The seam is not owned.
void SetMessageSeam(MessageSeam* seam);

// The kinds of box: 0 warning, 1 error, 2 information, 3 question, any other no icon. An empty
// caption becomes the application title. One OK button; returns its code (1).
int ShowMessageBox(QWidget* owner, const QString& text, int kind, const QString& caption = {});

// The top-level error box: the application title as caption, the error icon and one OK button.
// A message whose last character sorts after "." gets a "." appended.
void ShowErrorBox(QWidget* owner, const QString& message);

}  // namespace ej::app
