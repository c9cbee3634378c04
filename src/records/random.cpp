#include "records/random.hpp"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace gloam {

Mt19937::Mt19937(std::uint32_t seed) {
  state_[0] = seed;
}

std::uint32_t Mt19937::operator()() {
  if (next_ == kWords) next_ = 0;
  const std::size_t i = next_++;
  // Word i is remade from words i + 1 and i + 397 (around the ring); on the first pass those not
  // yet remade are still the seeded ones, made here in order as far as they are needed.
  const std::size_t needed = std::min(i + kShift + 1, kWords);
  for (; ready_ < needed; ++ready_) {
    const std::uint32_t before = state_[ready_ - 1];
    state_[ready_] = 1812433253u * (before ^ (before >> 30)) + static_cast<std::uint32_t>(ready_);
  }
  const std::uint32_t y = (state_[i] & 0x80000000u) | (state_[(i + 1) % kWords] & 0x7FFFFFFFu);
  state_[i] = state_[(i + kShift) % kWords] ^ (y >> 1) ^ ((y & 1u) != 0 ? 0x9908B0DFu : 0u);
  std::uint32_t z = state_[i];
  z ^= z >> 11;
  z ^= (z << 7) & 0x9D2C5680u;
  z ^= (z << 15) & 0xEFC60000u;
  return z ^ (z >> 18);
}

void shuffle(Rng& rng, std::vector<std::string>& list) {
  const std::uint64_t size = list.size();
  if (size < 2) return;
  // Positions are counted in 64 bits; every one is below the list's size.
  auto at = [&](std::uint64_t position) -> std::string& {
    return list[static_cast<std::size_t>(position)];
  };
  std::uint64_t i = 1;
  if (size * size <= 0xFFFFFFFFull) {
    // Positions i and i + 1 take their partners from one draw over (i + 1) * (i + 2).
    if (size % 2 == 0) {
      std::swap(list[1], list[rng.below(2)]);
      i = 2;
    }
    for (; i + 1 < size; i += 2) {
      std::uint64_t first = i + 1;
      std::uint64_t second = i + 2;
      std::uint32_t x = rng.below(static_cast<std::uint32_t>(first * second));
      std::swap(at(i), at(x / second));
      std::swap(at(i + 1), at(x % second));
    }
    return;
  }
  for (; i < size; ++i) {
    std::swap(at(i), at(rng.below(static_cast<std::uint32_t>(i + 1))));
  }
}

std::uint64_t deviceSeed() {
  try {
    std::random_device device;
    const std::uint64_t high = device();
    return high << 32 | device();
  } catch (...) {
    // No usable device: the clock still makes every game different.
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }
}

std::unique_ptr<Rng> DeviceRandomSource::open(Routine) {
  return std::make_unique<Mt19937Rng>(static_cast<std::uint32_t>(deviceSeed()));
}

std::unique_ptr<Rng> SeededRandomSource::open(Routine) {
  return std::make_unique<Mt19937Rng>(seeds_());
}

template <>
RandomSource& defaultOf<RandomSource>() {
  static DeviceRandomSource source;
  return source;
}

}  // namespace gloam
