// A result panel: a read-only memo of journal text with a print and a save button above it. The
// panel holds its lines as journal text (Windows-1250), exactly the lines a saved file holds; the
// memo shows them decoded, wrapping long lines on screen only.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QToolButton;

namespace ej::app {

class ResultPanel : public QWidget {
  Q_OBJECT

 public:
  // `name` is the panel's object name (frmResult, frmResultByItems, frmResultListing).
  explicit ResultPanel(const QString& name, QWidget* parent = nullptr);

  // Replaces the content. A line holding line breaks becomes several lines.
  void SetLines(const std::vector<std::string>& lines);
  void Clear();
  const std::vector<std::string>& Lines() const { return lines_; }

  QToolButton* PrintButton() const { return btnPrint_; }
  QToolButton* SaveButton() const { return btnSave_; }
  QPlainTextEdit* Memo() const { return memResult_; }

 private:
  std::vector<std::string> lines_;
  QToolButton* btnPrint_;
  QToolButton* btnSave_;
  QPlainTextEdit* memResult_;
};

}  // namespace ej::app
