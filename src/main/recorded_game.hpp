#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/result.hpp"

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

// Why a game with a recording was not played, or stopped: the one line for standard error,
// naming the file, and how the program ends.
struct RecordingRefusal {
  ExitStatus status = ExitStatus::Misuse;
  std::string line;
};

// Plays one game with a recording: `seededGame(seed)` plays a whole game on the current
// console with every draw taken from the seed, and gives its exit status. A new recording
// takes `seed`, or a fresh one when there is none. A file that cannot be used is refused with
// no game: status 2 for a bad or missing file or one of other rules, 1 for a game that has ended
// or is being played; a recording that cannot take an answer stops the game with status 1.
Result<int, RecordingRefusal> playRecording(const RecordingRequest& request,
                                            std::optional<std::uint64_t> seed,
                                            std::string_view version,
                                            const std::function<int(std::uint64_t)>& seededGame);

}  // namespace gloam
