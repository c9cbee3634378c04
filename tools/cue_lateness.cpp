// Measures how late a synchronous cue returns after its own length, on the dummy audio driver
// unless SDL_AUDIODRIVER names another. A fight is a chain of synchronous cues, so this lateness
// adds to every round.
//
//   cue_lateness [plays-per-cue] [data-folder]     (defaults: 4 and ./data)

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backends/sdl_cues.hpp"

namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

// Builds a little-endian value: bytes 44 AC 00 00 give 0xAC44, that is 44100.
std::uint32_t readLE(const std::vector<char>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// The length of a PCM wave file in seconds, or 0 when it cannot be read.
double waveSeconds(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> b{std::istreambuf_iterator<char>(in), {}};
  std::uint32_t byteRate = 0;
  // Chunks start after the 12-byte RIFF header, each with an 8-byte id and size.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = readLE(b, at + 4, 4);
    const std::string id(b.data() + at, 4);
    // The byte rate sits 8 bytes into the fmt chunk's body.
    if (id == "fmt " && size >= 16 && at + 20 <= b.size()) byteRate = readLE(b, at + 16, 4);
    // A data size of 88200 at 176400 bytes a second gives 0.5 s. A data chunk seen before any fmt
    // chunk is skipped.
    if (id == "data" && byteRate > 0) return static_cast<double>(size) / byteRate;
    // Odd-sized chunks are followed by one pad byte.
    at += 8 + size + (size & 1u);
  }
  return 0.0;
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  // Rounds to the nearest rank: p 0.9 over 10 values gives index 8. It is called only after at
  // least one play.
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
  // A non-numeric count reads as 0 and ends the run below.
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 4;
  const fs::path data = argc > 2 ? fs::path(argv[2]) : fs::path("data");
  // An overwrite flag of 0 keeps any driver already named.
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  std::vector<std::pair<std::string, double>> cues;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().extension() == ".wav") {
      cues.emplace_back(entry.path().filename().string(), waveSeconds(entry.path()));
    }
  }
  // Sorting by name keeps the play order the same between runs.
  std::sort(cues.begin(), cues.end());
  if (cues.empty() || rounds <= 0) {
    std::fprintf(stderr, "cue_lateness: no cues under %s\n", data.c_str());
    return 1;
  }

  gloam::SdlCuePlayer player({data});
  if (!player.waitUntilOpen(std::chrono::milliseconds(10000))) {
    std::fprintf(stderr, "cue_lateness: the audio device did not open\n");
    return 1;
  }
  std::vector<double> lateness;
  for (int round = 0; round < rounds; ++round) {
    for (const auto& [name, seconds] : cues) {
      const auto start = std::chrono::steady_clock::now();
      player.play(name, gloam::CueMode::Sync);
      const double taken = Seconds(std::chrono::steady_clock::now() - start).count();
      // This is in milliseconds and may be negative. For a file whose length could not be read,
      // the whole play time counts.
      lateness.push_back((taken - seconds) * 1000.0);
    }
  }
  std::printf(
      "%zu plays of %zu cues: late by median %.1f ms, p90 %.1f ms, max %.1f ms, min %.1f ms\n",
      lateness.size(), cues.size(), percentile(lateness, 0.5), percentile(lateness, 0.9),
      *std::max_element(lateness.begin(), lateness.end()),
      *std::min_element(lateness.begin(), lateness.end()));
  return 0;
}
