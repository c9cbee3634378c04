#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace gloam {

// What to do with a recording file.
enum class RecordingMode {
  Record,  // a new game, every answer written to a new file
  Resume,  // catch up with the recorded answers unseen, then play on and append
  Replay,  // show the recorded game, then end
};

struct RecordingRequest {
  RecordingMode mode = RecordingMode::Record;
  std::string path;
  bool operator==(const RecordingRequest&) const = default;
};

// Plays one game with a recording: `seededGame(seed)` plays a whole game on the current
// console with every draw taken from the seed. A new recording takes `seed`, or a fresh one
// when there is none. A file that cannot be used gets one line on `errors` and no game:
// status 2 for a bad or missing file, 1 for a game that has ended or is being played.
int playRecording(const RecordingRequest& request, std::optional<std::uint64_t> seed,
                  std::string_view version, const std::function<int(std::uint64_t)>& seededGame,
                  std::ostream& errors);

}  // namespace gloam
