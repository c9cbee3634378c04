#include "main/shown.hpp"

#include "platform/console.hpp"

namespace gloam {

std::string shown(std::string_view text) {
  // Appended piece by piece: GCC 12 warns falsely of overlapping copies in `"'" + s + "'"`.
  std::string line = "'";
  line += mendControls(text, true);
  line += '\'';
  return line;
}

}  // namespace gloam
