#include "main/shown.hpp"

#include "platform/console.hpp"

namespace gloam {

std::string shown(std::string_view text) {
  return "'" + mendControls(text, true) + "'";
}

}  // namespace gloam
