/*
 * Draws journal lines as a grid of fixed-width columns moved by the two scroll bars. It keeps only
 * a pointer to the caller's lines and decodes a line only when it is painted. A place in the text
 * is a line and a column; the anchor and the cursor bound the selection. Every move by mouse or
 * key goes through MoveCursor, which clamps with Clamped, scrolls with EnsureVisible and repaints.
 * The vertical bar counts lines and the horizontal bar counts pixels, so UpdateScrollBars runs
 * whenever the lines or the viewport size change.
 */
#include "app/journal_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/display_text.h"
#include "app/journal_font.h"

namespace ej::app {
namespace {

// Pixels between the viewport's left edge and column 0; painting, hit testing, scrolling and the
// content width all use this same value.
constexpr int kMargin = 4;

bool IsBlank(QChar character) { return character.isSpace(); }

}  // namespace

// Both the view and its viewport take the journal font: sizes come from the view's fontMetrics,
// while painting draws on the viewport with the viewport's font.
JournalTextView::JournalTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFont(JournalFont());
  viewport()->setFont(JournalFont());
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  UpdateScrollBars();
}

// The longest line is found once here, so the horizontal range needs no rescan while scrolling;
// the selection collapses to {0,0} and both bars return to zero.
void JournalTextView::SetLines(const std::vector<std::string>* lines) {
  lines_ = lines;
  longestLine_ = 0;
  if (lines_ != nullptr) {
    for (const std::string& line : *lines_) {
      longestLine_ = std::max(longestLine_, static_cast<int>(line.size()));
    }
  }
  anchor_ = cursor_ = Position();
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

int JournalTextView::LineCount() const {
  return lines_ == nullptr ? 0 : static_cast<int>(lines_->size());
}

int JournalTextView::TopLine() const { return verticalScrollBar()->value(); }

// Both measures are at least 1, so the divisions in VisibleLines and PositionAt never divide by
// zero.
int JournalTextView::LineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// The width of 'M' is taken as the width of every column, which holds for a fixed-pitch font.
int JournalTextView::CharWidth() const {
  return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
}

int JournalTextView::VisibleLines() const {
  return std::max(1, viewport()->height() / LineHeight());
}

int JournalTextView::LineLength(int line) const {
  // Past the last line, or with no lines at all, the length is 0.
  return line < LineCount() ? static_cast<int>((*lines_)[static_cast<size_t>(line)].size()) : 0;
}

QString JournalTextView::LineText(int line) const {
  return line < LineCount() ? ToDisplay((*lines_)[static_cast<size_t>(line)]) : QString();
}

QString JournalTextView::SelectedText() const {
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  QStringList parts;
  for (int line = from.line; line <= to.line && line < LineCount(); ++line) {
    const QString text = LineText(line);
    const int start = line == from.line ? from.column : 0;
    const int end = line == to.line ? to.column : static_cast<int>(text.size());
    parts << text.mid(start, std::max(0, end - start));
  }
  return parts.join('\n');
}

void JournalTextView::SelectAll() {
  anchor_ = Position();
  // Asking for the line past the end makes Clamped return the end of the last line.
  cursor_ = Clamped({LineCount(), 0});
  viewport()->update();
}

void JournalTextView::Copy() const {
  if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

// There are three cases. No lines gives {0,0}. A line past the end gives the end of the last line,
// whatever the column. Otherwise the line is raised to at least 0 and the column is clamped to
// that line's length. For example, {5,3} over three lines whose last is 18 characters long becomes
// {2,18}.
JournalTextView::Position JournalTextView::Clamped(Position position) const {
  if (LineCount() == 0) return Position();
  if (position.line >= LineCount()) return {LineCount() - 1, LineLength(LineCount() - 1)};
  position.line = std::max(0, position.line);
  position.column = std::clamp(position.column, 0, LineLength(position.line));
  return position;
}

void JournalTextView::UpdateScrollBars() {
  QScrollBar* vertical = verticalScrollBar();
  // The vertical value is the top line, so the maximum leaves the last line at the bottom: 200,000
  // lines with 10 visible give the range 0 to 199,990.
  vertical->setRange(0, std::max(0, LineCount() - VisibleLines()));
  vertical->setPageStep(VisibleLines());
  vertical->setSingleStep(1);
  QScrollBar* horizontal = horizontalScrollBar();
  // The horizontal bar works in pixels: the content is both margins plus the longest line times
  // the column width.
  const int width = 2 * kMargin + longestLine_ * CharWidth();
  horizontal->setRange(0, std::max(0, width - viewport()->width()));
  horizontal->setPageStep(viewport()->width());
  horizontal->setSingleStep(CharWidth());
}

void JournalTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// Painting reads the scroll bar values itself, so a scroll only needs a repaint.
void JournalTextView::scrollContentsBy(int, int) { viewport()->update(); }

void JournalTextView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int lineHeight = LineHeight();
  const int charWidth = CharWidth();
  const int left = kMargin - horizontalScrollBar()->value();
  const int ascent = fontMetrics().ascent();
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  const QPalette& colours = palette();
  // One line beyond the visible count also covers a partly shown line at the bottom.
  const int last = std::min(LineCount(), TopLine() + VisibleLines() + 1);
  for (int line = TopLine(); line < last; ++line) {
    const int top = (line - TopLine()) * lineHeight;
    const QString text = LineText(line);
    int start = 0;
    int end = 0;
    if (from.line <= line && line <= to.line && from != to) {
      start = line == from.line ? from.column : 0;
      // A selected line break shows as one selected blank after the line.
      end = line == to.line ? to.column : static_cast<int>(text.size()) + 1;
    }
    if (end > start) {
      painter.fillRect(left + start * charWidth, top, (end - start) * charWidth, lineHeight,
                       colours.highlight());
    }
    const int length = static_cast<int>(text.size());
    const int selectedEnd = std::min(end, length);
    painter.setPen(colours.color(QPalette::Text));
    // Text is drawn in up to three runs: the part before the selection, the part after it, and
    // then the selected part in the highlighted text colour. Each run is placed at its column
    // times the column width.
    painter.drawText(left, top + ascent, text.left(std::min(start, length)));
    painter.drawText(left + selectedEnd * charWidth, top + ascent, text.mid(selectedEnd));
    if (selectedEnd > start) {
      painter.setPen(colours.color(QPalette::HighlightedText));
      painter.drawText(left + start * charWidth, top + ascent,
                       text.mid(start, selectedEnd - start));
    }
  }
  // The cursor is a one-pixel bar, drawn only while the view has focus and the cursor's line is
  // among those painted.
  if (hasFocus() && TopLine() <= cursor_.line && cursor_.line < last) {
    const int x = left + cursor_.column * charWidth;
    const int top = (cursor_.line - TopLine()) * lineHeight;
    painter.fillRect(x, top, 1, lineHeight, colours.color(QPalette::Text));
  }
}

JournalTextView::Position JournalTextView::PositionAt(const QPoint& point) const {
  // A point above the viewport maps to the line before the top one. Columns round to the nearest
  // boundary, so a click on the right half of a character lands after that character.
  const int line = TopLine() + (point.y() < 0 ? -1 : point.y() / LineHeight());
  const int x = point.x() - kMargin + horizontalScrollBar()->value();
  const int column = (x + CharWidth() / 2) / CharWidth();
  return Clamped({line, column});
}

void JournalTextView::EnsureVisible(Position position) {
  // Scrolls only as far as needed: up to the line, or down until the line is the bottom one; then
  // sideways until the column and its margins fit the viewport.
  QScrollBar* vertical = verticalScrollBar();
  if (position.line < vertical->value()) vertical->setValue(position.line);
  if (position.line >= vertical->value() + VisibleLines()) {
    vertical->setValue(position.line - VisibleLines() + 1);
  }
  QScrollBar* horizontal = horizontalScrollBar();
  const int x = position.column * CharWidth();
  if (x < horizontal->value()) horizontal->setValue(x);
  const int right = x + 2 * kMargin + CharWidth() - viewport()->width();
  if (right > horizontal->value()) horizontal->setValue(right);
}

void JournalTextView::MoveCursor(Position to, bool select) {
  cursor_ = Clamped(to);
  // Without select, the anchor follows the cursor, which drops any selection.
  if (!select) anchor_ = cursor_;
  EnsureVisible(cursor_);
  viewport()->update();
}

void JournalTextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Shift with a click extends the selection from the anchor already set.
  MoveCursor(PositionAt(event->position().toPoint()),
             (event->modifiers() & Qt::ShiftModifier) != 0);
}

void JournalTextView::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) != 0) {
    MoveCursor(PositionAt(event->position().toPoint()), true);
  }
}

void JournalTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Position at = PositionAt(event->position().toPoint());
  const QString text = LineText(at.line);
  // Widens both ways up to the nearest blanks, so a double click inside "1x5.70" selects the whole
  // token; the anchor is set before MoveCursor, which keeps it.
  int start = at.column;
  int end = at.column;
  while (start > 0 && !IsBlank(text[start - 1])) --start;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  anchor_ = {at.line, start};
  MoveCursor({at.line, end}, true);
}

void JournalTextView::keyPressEvent(QKeyEvent* event) {
  // Copy and Select All are checked first, so their shortcuts are never treated as movement keys.
  if (event == QKeySequence::Copy) {
    Copy();
    return;
  }
  if (event == QKeySequence::SelectAll) {
    SelectAll();
    return;
  }
  const bool select = (event->modifiers() & Qt::ShiftModifier) != 0;
  const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
  Position to = cursor_;
  switch (event->key()) {
    case Qt::Key_Up:
      to.line -= 1;
      break;
    case Qt::Key_Down:
      // Down and PageDown stop at the last line here rather than in Clamped, because Clamped turns
      // a line past the end into the end of the last line, which would change the column.
      to.line = std::min(to.line + 1, LineCount() - 1);
      break;
    case Qt::Key_PageUp:
      to.line -= VisibleLines();
      break;
    case Qt::Key_PageDown:
      to.line = std::min(to.line + VisibleLines(), LineCount() - 1);
      break;
    case Qt::Key_Left:
      if (to.column > 0) {
        to.column -= 1;
      } else if (to.line > 0) {
        // Left at a line's start wraps to the end of the line before; Right at a line's end wraps
        // to the next line's start, so Shift with it selects the line break as "\n".
        to = {to.line - 1, LineLength(to.line - 1)};
      }
      break;
    case Qt::Key_Right:
      if (to.column < LineLength(to.line)) {
        to.column += 1;
      } else if (to.line + 1 < LineCount()) {
        to = {to.line + 1, 0};
      }
      break;
    case Qt::Key_Home:
      to = control ? Position() : Position{to.line, 0};
      break;
    case Qt::Key_End:
      // Ctrl+End asks for the line past the end, which Clamped turns into the end of the last
      // line.
      to = control ? Position{LineCount(), 0} : Position{to.line, LineLength(to.line)};
      break;
    default:
      // Any other key goes to the scroll area's own handling.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  MoveCursor(to, select);
}

void JournalTextView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // Copy is enabled only when something is selected. The shortcuts only label the items;
  // keyPressEvent handles the keys themselves.
  QAction* copy = menu.addAction(tr("&Copy"), this, &JournalTextView::Copy);
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(HasSelection());
  menu.addAction(tr("Select All"), this, &JournalTextView::SelectAll)
      ->setShortcut(QKeySequence::SelectAll);
  menu.exec(event->globalPos());
}

}  // namespace ej::app
