#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

inline constexpr int kLookAroundRows = 156;

// One description per row; each level of a game is dealt a different one.
extern const std::array<std::string_view, kLookAroundRows> lookaroundstring;

// Deals the first `count` rows of a shuffled copy of the table into out[0 .. count - 1].
// A count above the table's size leaves `out` as it was.
void mixLookAround(int count, std::vector<std::string>& out);

}  // namespace gloam
