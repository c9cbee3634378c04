#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace gloam {

// Every cue of the game, by what it sounds for.
enum class Cue {
  Opening,
  Footsteps,  // a move forward; the boots
  Smoking,
  Torch,
  RifleShot,
  Map,
  Marker,
  Coins,
  Plane,
  Death,
  Killdozer,
  Kill,
  Blow,  // a blow that lands; a firearm with no cartridge
  PickUp,
  Lottery,
  Cash,
  Eating,
  Miss,     // a swish through the air: a miss, or a flourish of fists and blades
  Loading,  // a firearm loaded, aimed or spun
  Blade,
  Training,  // also the hat, the knuckles and the sandals
  Silencer,
  Inventory,
  Resting,
  Explosion,
  PistolShot,
  Blocked,
};

struct CueFile {
  Cue cue;
  std::string_view path;  // relative to a cue root; the player looks it up
};

// The one list of cue files, in Cue order; data/ holds exactly these.
inline constexpr std::array<CueFile, 27> kCueFiles{{
    {Cue::Opening, "data/1.wav"},    {Cue::Footsteps, "data/2.wav"},
    {Cue::Smoking, "data/3.wav"},    {Cue::Torch, "data/4.wav"},
    {Cue::RifleShot, "data/5.wav"},  {Cue::Map, "data/6.wav"},
    {Cue::Marker, "data/7.wav"},     {Cue::Coins, "data/8.wav"},
    {Cue::Plane, "data/9.wav"},      {Cue::Death, "data/10.wav"},
    {Cue::Killdozer, "data/11.wav"}, {Cue::Kill, "data/12.wav"},
    {Cue::Blow, "data/13.wav"},      {Cue::PickUp, "data/14.wav"},
    {Cue::Lottery, "data/15.wav"},   {Cue::Cash, "data/16.wav"},
    {Cue::Eating, "data/17.wav"},    {Cue::Miss, "data/18.wav"},
    {Cue::Loading, "data/19.wav"},   {Cue::Blade, "data/20.wav"},
    {Cue::Training, "data/21.wav"},  {Cue::Silencer, "data/22.wav"},
    {Cue::Inventory, "data/23.wav"}, {Cue::Resting, "data/24.wav"},
    {Cue::Explosion, "data/25.wav"}, {Cue::PistolShot, "data/26.wav"},
    {Cue::Blocked, "data/27.wav"},
}};

constexpr bool inCueOrder() {
  for (std::size_t k = 0; k < kCueFiles.size(); ++k) {
    if (static_cast<std::size_t>(kCueFiles[k].cue) != k) return false;
  }
  return true;
}
static_assert(inCueOrder(), "kCueFiles lists the cues in Cue order");

constexpr std::string_view cuePath(Cue cue) {
  return kCueFiles[static_cast<std::size_t>(cue)].path;
}

}  // namespace gloam
