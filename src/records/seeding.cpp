/*
 * Takes generator seeds and clock readings from one shared splitmix64 stream, so each open and
 * each clock read moves the same sequence on.
 */
#include "records/seeding.hpp"

namespace gloam {

std::uint64_t SeedStream::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::unique_ptr<Rng> StreamRandomSource::open(Routine) {
  return std::make_unique<Mt19937Rng>(static_cast<std::uint32_t>(seeds_.next() >> 32));
}

std::int64_t StreamClock::nowNanos() {
  return static_cast<std::int64_t>(seeds_.next() >> 1);
}

}  // namespace gloam
