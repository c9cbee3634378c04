#pragma once

#include <cstdint>
#include <limits>

namespace gloam {

// Sums of game values saturate at the 32-bit limits instead of overflowing.
inline int saturatingAdd(int a, int b) {
  std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

inline int saturatingSub(int a, int b) {
  return saturatingAdd(a,
                       b == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -b);
}

}  // namespace gloam
