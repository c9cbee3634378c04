/*
 * Makes NoStatusBoard the StatusBoard used while no other is installed.
 */
#include "platform/status.hpp"

namespace gloam {

template <>
StatusBoard& defaultOf<StatusBoard>() {
  static NoStatusBoard board;
  return board;
}

}  // namespace gloam
