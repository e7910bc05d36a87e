#include "app/result_panel.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/journal_font.h"
#include "common/saved_text.h"

namespace ej::app {
namespace {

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
  btnPrint_ = BarButton("btnPrint", QIcon::fromTheme("document-print",
                                                     style()->standardIcon(QStyle::SP_FileIcon)),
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
