// The cue files ship beside the game and are played by path, so a broken or oversized one only
// shows up as silence or as a fight that stalls. These tests read every file the cue table names,
// hold it to the one format the cue player is built for, and check that data/ holds nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/cue_table.hpp"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::uint32_t kRate = 22050;
constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;

std::uint16_t U16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::int16_t Sample(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(U16(b, at));
}

bool IdAt(const Bytes& b, std::size_t at, const char* id) {
  return b.size() >= at + 4 && std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Everything wrong with one cue file, empty when it is fit to play. A cue must be plain PCM,
// mono, 16-bit at 22050 Hz, end with its sound data, last no longer than max_seconds, peak near
// -3 dBFS without clipping, and start and end near silence so it never clicks.
std::vector<std::string> CueProblems(const Bytes& b, double max_seconds) {
  std::vector<std::string> problems;
  if (b.size() < kRiffHeader || !IdAt(b, 0, "RIFF") || !IdAt(b, 8, "WAVE")) {
    problems.push_back("not a RIFF/WAVE file");
    return problems;
  }
  if (U32(b, 4) != b.size() - 8) problems.push_back("RIFF size does not match the file");

  bool have_fmt = false;
  std::size_t data_at = 0;
  std::size_t data_size = 0;
  bool have_data = false;
  std::size_t at = kRiffHeader;
  while (at + kChunkHeader <= b.size()) {
    const std::size_t size = U32(b, at + 4);
    const std::size_t body = at + kChunkHeader;
    if (size > b.size() - body) {
      problems.push_back("chunk runs past the end of the file");
      break;
    }
    if (IdAt(b, at, "fmt ")) {
      have_fmt = true;
      if (size < 16) {
        problems.push_back("fmt chunk too short");
      } else {
        if (U16(b, body) != 1) problems.push_back("not plain PCM");
        if (U16(b, body + 2) != 1) problems.push_back("not mono");
        if (U32(b, body + 4) != kRate) problems.push_back("not 22050 Hz");
        if (U32(b, body + 8) != kRate * 2 || U16(b, body + 12) != 2)
          problems.push_back("byte rate or block align wrong");
        if (U16(b, body + 14) != 16) problems.push_back("not 16-bit");
      }
    } else if (IdAt(b, at, "data")) {
      have_data = true;
      data_at = body;
      data_size = size;
      if (body + size + (size & 1) != b.size()) problems.push_back("data does not end the file");
    }
    at = body + size + (size & 1);
  }
  if (!have_fmt) problems.push_back("no fmt chunk");
  if (!have_data) problems.push_back("no data chunk");
  if (!problems.empty()) return problems;

  const std::size_t samples = data_size / 2;
  if (samples == 0) {
    problems.push_back("no sound");
    return problems;
  }
  const double seconds = static_cast<double>(samples) / kRate;
  if (seconds > max_seconds) {
    problems.push_back("lasts " + std::to_string(seconds) + " s, limit " +
                       std::to_string(max_seconds) + " s");
  }

  int peak = 0;
  for (std::size_t i = 0; i < samples; ++i)
    peak = std::max(peak, std::abs(Sample(b, data_at + 2 * i)));
  // -3 dBFS is 23197; a cue far quieter was not normalised, one at full scale clips.
  if (peak < 16384 || peak > 29000) problems.push_back("peak " + std::to_string(peak));

  const int edge_limit = 328;  // 1 % of full scale
  if (std::abs(Sample(b, data_at)) > edge_limit ||
      std::abs(Sample(b, data_at + 2 * (samples - 1))) > edge_limit) {
    problems.push_back("starts or ends off silence");
  }
  return problems;
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const auto& p : problems) all += p + "; ";
  return all;
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Cues that hold a fight or the game until they end must stay short; the rest only need to stay
// brief.
constexpr double kAsync = 1.5;
constexpr double kFightBeat = 0.35;
constexpr double kLongHold = 0.9;

double maxSeconds(gloam::Cue cue) {
  using gloam::Cue;
  switch (cue) {
    case Cue::RifleShot:
    case Cue::Blow:
    case Cue::Blade:
    case Cue::PistolShot:
    case Cue::Blocked:
      return kFightBeat;
    case Cue::Death:
    case Cue::Explosion:
      return kLongHold;
    default:
      return kAsync;
  }
}

TEST(CueFiles, EveryCueTheGameNamesIsPlayable) {
  for (const gloam::CueFile& cue : gloam::kCueFiles) {
    const std::string path = std::string(GLOAM_SOURCE_DIR "/") + std::string(cue.path);
    SCOPED_TRACE(path);
    const Bytes bytes = ReadFile(path);
    ASSERT_FALSE(bytes.empty()) << "missing or empty";
    EXPECT_EQ(Joined(CueProblems(bytes, maxSeconds(cue.cue))), "");
  }
}

// A cue file nothing plays is a leftover, or a cue the table forgot.
TEST(CueFiles, TheDataFolderHoldsExactlyTheNamedCues) {
  std::set<std::string> named;
  for (const gloam::CueFile& cue : gloam::kCueFiles) named.insert(std::string(cue.path));
  std::set<std::string> present;
  const std::filesystem::path root(GLOAM_SOURCE_DIR);
  for (const auto& entry : std::filesystem::directory_iterator(root / "data")) {
    present.insert(entry.path().lexically_relative(root).generic_string());
  }
  EXPECT_EQ(present, named);
}

// A well-formed 0.1 s cue; each case below breaks one thing about it.
Bytes GoodWave() {
  const std::uint32_t samples = kRate / 10;
  Bytes b;
  auto put = [&b](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto id = [&b](const char* s) { b.insert(b.end(), s, s + 4); };
  id("RIFF");
  put(36 + samples * 2, 4);
  id("WAVE");
  id("fmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  id("data");
  put(samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const bool middle = i > samples / 4 && i < 3 * samples / 4;
    put(static_cast<std::uint16_t>(middle ? (i % 2 ? 23197 : -23197) : 0), 2);
  }
  return b;
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}

struct BrokenCase {
  const char* name;
  std::function<void(Bytes&)> damage;
  double max_seconds;
  const char* problem;  // empty: the file must pass
};

// fmt body starts at 20, data size sits at 40 and the samples at 44.
const BrokenCase kBroken[] = {
    {"intact", [](Bytes&) {}, 1.5, ""},
    {"not RIFF", [](Bytes& b) { b[0] = 'X'; }, 1.5, "not a RIFF/WAVE file"},
    {"RIFF size off", [](Bytes& b) { Put32(b, 4, U32(b, 4) + 2); }, 1.5,
     "RIFF size does not match the file"},
    {"extensible header", [](Bytes& b) { Put16(b, 20, 0xFFFE); }, 1.5, "not plain PCM"},
    {"stereo", [](Bytes& b) { Put16(b, 22, 2); }, 1.5, "not mono"},
    {"44100 Hz", [](Bytes& b) { Put32(b, 24, 44100); }, 1.5, "not 22050 Hz"},
    {"8-bit", [](Bytes& b) { Put16(b, 34, 8); }, 1.5, "not 16-bit"},
    {"truncated",
     [](Bytes& b) {
       b.resize(b.size() - 100);
       Put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
     },
     1.5, "chunk runs past the end of the file"},
    {"chunk after data",
     [](Bytes& b) {
       const unsigned char list[] = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
       b.insert(b.end(), std::begin(list), std::end(list));
       Put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
     },
     1.5, "data does not end the file"},
    {"no fmt",
     [](Bytes& b) {
       b[12] = 'f';
       b[13] = 'a';
       b[14] = 'c';
       b[15] = 't';
     },
     1.5, "no fmt chunk"},
    {"no sound",
     [](Bytes& b) {
       b.resize(44);
       Put32(b, 4, 36);
       Put32(b, 40, 0);
     },
     1.5, "no sound"},
    {"too long for its limit", [](Bytes&) {}, 0.05, "lasts"},
    {"clipping", [](Bytes& b) { Put16(b, 44 + 2 * 1000, 32767); }, 1.5, "peak"},
    {"not normalised",
     [](Bytes& b) {
       for (std::size_t at = 44; at < b.size(); at += 2)
         Put16(b, at, static_cast<std::uint16_t>(Sample(b, at) / 4));
     },
     1.5, "peak"},
    {"click at the end", [](Bytes& b) { Put16(b, b.size() - 2, 20000); }, 1.5,
     "starts or ends off silence"},
};

TEST(CueFiles, CheckerRejectsEachKindOfBrokenFile) {
  for (const auto& c : kBroken) {
    SCOPED_TRACE(c.name);
    Bytes b = GoodWave();
    c.damage(b);
    const std::string found = Joined(CueProblems(b, c.max_seconds));
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_NE(found.find(c.problem), std::string::npos) << "found: " << found;
    }
  }
}

}  // namespace
