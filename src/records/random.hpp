#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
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

// MT19937 with our own bounded draw, so a seed gives the same game on every compiler.
class Mt19937Rng final : public Rng {
 public:
  explicit Mt19937Rng(std::uint32_t seed) : engine_(seed) {}
  int uniform(int low, int high) override;
  std::uint32_t below(std::uint32_t bound) override;

 private:
  std::mt19937 engine_;
};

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
  std::mt19937 seeds_;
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
