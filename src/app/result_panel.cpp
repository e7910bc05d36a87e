#include "app/result_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/journal_font.h"
#include "common/saved_text.h"

namespace ej::app {
namespace {

// A small printer: paper feeding into the body, the printed sheet coming out of the tray.
QIcon PrinterIcon(const QPalette& palette) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1.2));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(6.5, 2.5, 11, 7));
  painter.setBrush(palette.color(QPalette::Mid));
  painter.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(6.5, 14.5, 11, 7));
  painter.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
  painter.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
  return QIcon(pixmap);
}

QToolButton* BarButton(const QString& name, const QIcon& icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setFixedSize(45, 41);
  return button;
}

}  // namespace

ResultPanel::ResultPanel(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  auto* bar = new QWidget(this);
  bar->setObjectName("Panel1");
  bar->setFixedHeight(41);
  btnPrint_ = BarButton("btnPrint", QIcon::fromTheme("document-print", PrinterIcon(palette())),
                        bar);
  btnSave_ = BarButton("btnSave", style()->standardIcon(QStyle::SP_DialogSaveButton), bar);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  barLayout->setSpacing(0);
  barLayout->addWidget(btnPrint_);
  barLayout->addWidget(btnSave_);
  barLayout->addStretch();

  memResult_ = new QPlainTextEdit(this);
  memResult_->setObjectName("memResult");
  memResult_->setReadOnly(true);
  memResult_->setFont(JournalFont());
  memResult_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memResult_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memResult_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memResult_->setUndoRedoEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(memResult_);
}

void ResultPanel::SetLines(const std::vector<std::string>& lines) {
  lines_ = SavedLines(lines);
  memResult_->setPlainText(ToDisplay(lines_).join('\n'));
}

void ResultPanel::Clear() {
  lines_.clear();
  memResult_->clear();
}

}  // namespace ej::app
