/*
 * Supplies the default EndingNotice, one shared instance that ignores every ending.
 */
#include "platform/ending.hpp"

namespace gloam {

template <>
EndingNotice& defaultOf<EndingNotice>() {
  static NoEndingNotice notice;
  return notice;
}

}  // namespace gloam
