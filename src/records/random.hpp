#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/seam.hpp"

namespace gloam {

// The routines that make their own generator, one per call. Under a seed every opening takes the
// next number of the seed's stream, and so does every clock pick, so the order in which the game
// opens generators and reads the clock decides every seeded game: Main first (set-up and the turn
// loop), LookAround during set-up, then one Greeting per visit, one Discovery per discovery, one
// Combat per fight and one ItemUse per use, each opened on entry whether it draws or not. Moving
// an opening, or skipping one, changes every stored transcript.
enum class Routine { Main, Combat, ItemUse, Greeting, Discovery, LookAround };

// One routine's stream of chance.
class Rng {
 public:
  virtual ~Rng() = default;
  // A whole number from low to high inclusive, every value equally likely; low <= high.
  virtual int uniform(int low, int high) = 0;
  // A whole number from 0 to bound - 1; bound >= 1.
  virtual std::uint32_t below(std::uint32_t bound) = 0;
};

// The 32-bit Mersenne Twister, giving exactly std::mt19937's numbers for every seed. It makes
// each word of its state only when a number needs it: most generators of a game draw a handful
// of numbers, and the standard engine makes all 624 words twice over before its first one.
class Mt19937 {
 public:
  explicit Mt19937(std::uint32_t seed);
  std::uint32_t operator()();

 private:
  static constexpr std::size_t kWords = 624;
  static constexpr std::size_t kShift = 397;
  std::array<std::uint32_t, kWords> state_;  // words from ready_ on are not made yet
  std::size_t ready_ = 1;                    // seeded words made so far
  std::size_t next_ = 0;                     // the word the next number comes from
};

// A stream of chance over a 32-bit Mersenne Twister engine, with our own bounded draw (Lemire's
// multiply-and-reject: unbiased, and the same on every platform), so a seed gives the same game
// on every compiler. The game uses Mt19937; the speed measure also runs std::mt19937.
template <typename Engine>
class EngineRng final : public Rng {
 public:
  explicit EngineRng(std::uint32_t seed) : engine_(seed) {}

  int uniform(int low, int high) override {
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low + 1);
    const std::uint32_t offset = span == 0 ? next() : below(span);
    return static_cast<int>(static_cast<std::int64_t>(low) + offset);
  }

  std::uint32_t below(std::uint32_t bound) override {
    std::uint64_t product = std::uint64_t{next()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;  // 2^32 mod bound
      while (low < threshold) {
        product = std::uint64_t{next()} * bound;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

 private:
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }
  Engine engine_;
};

using Mt19937Rng = EngineRng<Mt19937>;

// Fisher–Yates from the front, two swap positions per draw while the list is short enough.
void shuffle(Rng& rng, std::vector<std::string>& list);

// Where each new generator comes from.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::unique_ptr<Rng> open(Routine routine) = 0;
};

// A number from the platform's random device (the clock when there is none).
std::uint64_t deviceSeed();

// Default: every generator is seeded from the platform's random device.
class DeviceRandomSource final : public RandomSource {
 public:
  std::unique_ptr<Rng> open(Routine routine) override;
};

// One number drives every generator of a game, so the game can be replayed.
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint32_t seed) : seeds_(seed) {}
  std::unique_ptr<Rng> open(Routine routine) override;

 private:
  Mt19937 seeds_;
};

// One phrase of a table, drawn uniformly over the whole table.
template <std::size_t N>
std::string_view pickPhrase(const std::array<std::string_view, N>& table, Rng& rng) {
  static_assert(N > 0);
  return table[static_cast<std::size_t>(rng.uniform(0, static_cast<int>(N) - 1))];
}

template <>
RandomSource& defaultOf<RandomSource>();

inline std::unique_ptr<Rng> openRng(Routine routine) {
  return current<RandomSource>().open(routine);
}

}  // namespace gloam
