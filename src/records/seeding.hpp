#pragma once

#include <cstdint>
#include <memory>

#include "platform/clock.hpp"
#include "records/random.hpp"

namespace gloam {

// One 64-bit number unrolled into a stream of numbers (splitmix64). Plain unsigned arithmetic,
// so the stream is the same on every platform and compiler.
class SeedStream {
 public:
  explicit SeedStream(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();

 private:
  std::uint64_t state_;
};

// Each new generator takes its MT19937 seed from the stream.
class StreamRandomSource final : public RandomSource {
 public:
  explicit StreamRandomSource(SeedStream& seeds) : seeds_(seeds) {}
  std::unique_ptr<Rng> open(Routine routine) override;

 private:
  SeedStream& seeds_;
};

// Each clock reading is the stream's next number, never negative.
class StreamClock final : public Clock {
 public:
  explicit StreamClock(SeedStream& seeds) : seeds_(seeds) {}
  std::int64_t nowNanos() override;

 private:
  SeedStream& seeds_;
};

// For its lifetime, every generator and every clock pick of the game come from one seed, so the
// same seed and the same input replay the same game.
class Seeding {
 public:
  explicit Seeding(std::uint64_t seed)
      : stream_(seed), random_(stream_), clock_(stream_), useRandom_(random_), useClock_(clock_) {}

 private:
  SeedStream stream_;
  StreamRandomSource random_;
  StreamClock clock_;
  Use<RandomSource> useRandom_;
  Use<Clock> useClock_;
};

}  // namespace gloam
