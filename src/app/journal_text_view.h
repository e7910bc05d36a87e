// The read-only view of a result panel: lines of journal text (Windows-1250) in the journal
// font, drawn a screen at a time from the panel's own lines. A listing of 100,000 lines shows as
// fast as one of ten: nothing is laid out or decoded before it is on the screen. Text is
// selected with the mouse or with the keys (Shift with the arrows, the page keys, Home and End;
// Ctrl+A) and copied with Ctrl+C or the context menu. Long lines scroll sideways.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <string>
#include <vector>

namespace ej::app {

class JournalTextView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit JournalTextView(QWidget* parent = nullptr);

  // Shows `lines`, which the caller keeps alive and unchanged until the next SetLines; the view
  // starts at the top with nothing selected. nullptr shows nothing.
  void SetLines(const std::vector<std::string>* lines);

  int LineCount() const;
  // Line `line` as shown; empty past the last line.
  QString LineText(int line) const;
  // The first line on the screen.
  int TopLine() const;
  bool HasSelection() const { return anchor_ != cursor_; }
  // The selected text, lines parted by "\n".
  QString SelectedText() const;

  void SelectAll();
  void Copy() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // A place in the text: a line and a column (a character, one byte of the journal's code page).
  struct Position {
    int line = 0;
    int column = 0;
    auto operator<=>(const Position&) const = default;
  };

  int LineHeight() const;
  int CharWidth() const;
  int VisibleLines() const;
  int LineLength(int line) const;
  void UpdateScrollBars();
  Position PositionAt(const QPoint& point) const;
  // Moves the cursor, keeping the anchor when `select`, and scrolls it into view.
  void MoveCursor(Position to, bool select);
  void EnsureVisible(Position position);
  Position Clamped(Position position) const;

  const std::vector<std::string>* lines_ = nullptr;
  int longestLine_ = 0;
  Position anchor_;
  Position cursor_;
};

}  // namespace ej::app
