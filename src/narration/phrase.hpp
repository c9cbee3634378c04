#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/random.hpp"

namespace gloam {

// One phrase of a table, drawn uniformly over the whole table.
template <std::size_t N>
std::string_view pickPhrase(const std::array<std::string_view, N>& table, Rng& rng) {
  static_assert(N > 0);
  return table[static_cast<std::size_t>(rng.uniform(0, static_cast<int>(N) - 1))];
}

}  // namespace gloam
