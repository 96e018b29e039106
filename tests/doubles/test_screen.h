#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "console/screen.h"

namespace synthdiv::console {

// A blank screen with the given rows' texts written from column 1, for the
// backend tests' expectations.
inline Screen screen_with(std::initializer_list<std::pair<int, std::string_view>> rows) {
  Screen screen;
  for (auto [row, text] : rows) {
    for (std::size_t i = 0; i < text.size(); ++i) screen.at(row, static_cast<int>(i) + 1) = static_cast<std::uint8_t>(text[i]);
  }
  return screen;
}

}  // namespace synthdiv::console
