#include "app/journal_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace ej::app {

QFont JournalFont() {
  QFont font("Courier New", 10);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (QFontInfo(font).fixedPitch()) return font;
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(10);
  return fixed;
}

}  // namespace ej::app
