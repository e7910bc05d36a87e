// The window's modes in toolbar order: each mode's button (its object name, which the caption
// files use too), icon and key (pressed with Ctrl: Ctrl+1 to Ctrl+5), and the search panel it
// shows. The toolbar is built from this list, and the tests and the monkey walk it, so that every
// mode a user can reach is reached by them too.
#pragma once

#include <QStyle>
#include <Qt>
#include <array>
#include <optional>

namespace ej::app {

// The search panels beside the card selector, in the order of the modes that show them.
enum class SearchPanel { kItems, kReports, kFind, kStats };

struct WindowMode {
  const char* Button;
  QStyle::StandardPixmap Icon;
  Qt::Key Key;
  std::optional<SearchPanel> Panel;  // nothing: the settings row
};

inline constexpr std::array<WindowMode, 5> kWindowModes = {{
    {"btnSettings", QStyle::SP_DirIcon, Qt::Key_1, std::nullopt},
    {"btnByItems", QStyle::SP_FileDialogContentsView, Qt::Key_2, SearchPanel::kItems},
    {"btnByReport", QStyle::SP_FileDialogDetailedView, Qt::Key_3, SearchPanel::kReports},
    {"btnFind", QStyle::SP_FileDialogInfoView, Qt::Key_4, SearchPanel::kFind},
    {"btnStats", QStyle::SP_ComputerIcon, Qt::Key_5, SearchPanel::kStats},
}};

}  // namespace ej::app
