#include "records/random.hpp"

#include <chrono>
#include <utility>

namespace gloam {

namespace {

// Lemire's multiply-and-reject: unbiased, and the same on every platform.
std::uint32_t boundedDraw(std::mt19937& engine, std::uint32_t bound) {
  std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(engine())} * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    std::uint32_t threshold = (0u - bound) % bound;  // 2^32 mod bound
    while (low < threshold) {
      product = std::uint64_t{static_cast<std::uint32_t>(engine())} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

std::uint32_t Mt19937Rng::below(std::uint32_t bound) {
  return boundedDraw(engine_, bound);
}

int Mt19937Rng::uniform(int low, int high) {
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low + 1);
  std::uint32_t offset =
      span == 0 ? static_cast<std::uint32_t>(engine_()) : boundedDraw(engine_, span);
  return static_cast<int>(static_cast<std::int64_t>(low) + offset);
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

std::unique_ptr<Rng> DeviceRandomSource::open(Routine) {
  std::uint32_t seed = 0;
  try {
    std::random_device device;
    seed = static_cast<std::uint32_t>(device());
  } catch (...) {
    // No usable device: the clock still makes every game different.
    seed = static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }
  return std::make_unique<Mt19937Rng>(seed);
}

std::unique_ptr<Rng> SeededRandomSource::open(Routine) {
  return std::make_unique<Mt19937Rng>(static_cast<std::uint32_t>(seeds_()));
}

template <>
RandomSource& defaultOf<RandomSource>() {
  static DeviceRandomSource source;
  return source;
}

}  // namespace gloam
