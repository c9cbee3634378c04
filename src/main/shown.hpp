#pragma once

#include <string>
#include <string_view>

namespace gloam {

// A name or value from the player as it appears in an error line: in quotes, with each control
// character (C0, DEL, C1) and each byte that is not part of a UTF-8 character shown as '?', so
// the line stays one line and sends nothing to the terminal but text.
std::string shown(std::string_view text);

}  // namespace gloam
