#include "app/journal_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace ej::app {

QFont JournalFont() {
  QFont font("Courier New", 10);
  // Its metric twin where Windows' own font is not installed (Linux, wine), then any fixed font.
  font.setFamilies(QStringList{"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (QFontInfo(font).fixedPitch()) return font;
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(10);
  return fixed;
}

}  // namespace ej::app
