#include <cstddef>
#include <cstdint>
#include <string_view>

#include "whole_game.hpp"

// One input is one whole game; a game that does not end at the end of its input is a hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gloam::fuzz::playBytesUnseen(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
