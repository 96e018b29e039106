#pragma once

#include <string_view>

namespace synthdiv::console {

// Writes all of `bytes`, going on after a partial write, an interruption or a
// full non-blocking descriptor. Returns false once the descriptor fails (a
// closed terminal or pipe): the caller has nowhere else to show anything.
bool write_all(int fd, std::string_view bytes);

}  // namespace synthdiv::console
