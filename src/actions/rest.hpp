#pragma once

#include "records/records.hpp"

namespace gloam {

// Command 6: asks for 0 to 12 hours and trades them for Awake and HP at the cost of Stomach; the
// Pillow or the Grounding sheet adds to Awake after any real rest.
void rest(Player& player);

}  // namespace gloam
