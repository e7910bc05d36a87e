// The window's modes in toolbar order, each with its button and the key that presses it with
// Ctrl (Ctrl+1 to Ctrl+5). The toolbar is built from this list, and the tests walk it, so that
// every mode a user can reach is reached by them too.
#pragma once

#include <Qt>
#include <array>

namespace ej::app {

struct WindowMode {
  const char* Button;  // the toolbar button's object name
  Qt::Key Key;         // pressed with Ctrl
};

inline constexpr std::array<WindowMode, 5> kWindowModes = {{
    {"btnSettings", Qt::Key_1},
    {"btnByItems", Qt::Key_2},
    {"btnByReport", Qt::Key_3},
    {"btnFind", Qt::Key_4},
    {"btnStats", Qt::Key_5},
}};

}  // namespace ej::app
