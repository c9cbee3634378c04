#include "main/recorded_game.hpp"

#include <memory>
#include <ostream>
#include <streambuf>
#include <utility>
#include <vector>

#include "main/recording.hpp"
#include "main/shown.hpp"
#include "main/text_buffer.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/recording_file.hpp"
#include "records/random.hpp"

namespace gloam {

namespace {

// The most of a held screen that is kept: more than any terminal shows at once.
constexpr std::size_t kKeptScreen = std::size_t{16} << 10;

// The recording could not take an answer: the game stops rather than go on unrecorded.
struct RecordingFailed {
  std::string problem;
};

// The game's output on its way to the player. While a resumed game catches up it is held, and
// only the screen the game would be showing is kept: what the last answer before the latest
// status block led to, and everything since, cut to its last kKeptScreen bytes.
class HeldScreen final : public TextBuffer {
 public:
  HeldScreen(std::ostream& player, bool held) : player_(player), held_(held) {}

  bool held() const { return held_; }
  // An answer was taken: what follows is what it leads to.
  void answerTaken() { afterAnswer_ = screen_.size(); }
  // A status block begins.
  void newScreen() {
    screen_.erase(0, afterAnswer_);
    afterAnswer_ = 0;
  }
  // Shows the kept screen; from now on every byte goes to the player.
  void release() {
    held_ = false;
    player_.write(screen_.data(), static_cast<std::streamsize>(screen_.size()));
    screen_.clear();
    screen_.shrink_to_fit();
  }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (!held_) {
      // A failed write reaches the game as it would without the recording.
      return player_.write(text, count) ? count : 0;
    }
    screen_.append(text, static_cast<std::size_t>(count));
    if (screen_.size() > 2 * kKeptScreen) keepTail();
    return count;
  }
  int sync() override {
    if (held_) return 0;
    return player_.flush() ? 0 : -1;
  }

 private:
  // Drops all but the last kKeptScreen bytes, from the start of a line.
  void keepTail() {
    std::size_t cut = screen_.size() - kKeptScreen;
    if (const std::size_t line = screen_.find('\n', cut); line != std::string::npos) cut = line + 1;
    screen_.erase(0, cut);
    afterAnswer_ = afterAnswer_ > cut ? afterAnswer_ - cut : 0;
  }

  std::ostream& player_;
  bool held_;
  std::string screen_;
  std::size_t afterAnswer_ = 0;  // where the output that followed the last answer begins
};

// The game's answers: the recorded ones first, then those read from the player, each appended
// to the file before the game acts on it. A replay ends where the recording does.
class RecordedAnswers final : public AnswerLog {
 public:
  RecordedAnswers(RecordingMode mode, std::vector<std::string> answers, RecordingFile* file,
                  HeldScreen& screen)
      : mode_(mode), answers_(std::move(answers)), file_(file), screen_(screen) {}

  std::optional<std::string> replay() override {
    if (next_ < answers_.size()) {
      // A shown game has its output on the screen at each answer, as a played one does.
      if (!screen_.held()) flushOutput();
      screen_.answerTaken();
      return std::move(answers_[next_++]);
    }
    if (mode_ == RecordingMode::Replay) throw InputClosed{};
    if (screen_.held()) {
      screen_.release();
      handedOver_ = true;
    }
    return std::nullopt;
  }
  void record(std::string_view answer) override {
    if (file_ == nullptr) return;
    const std::string line = answerLine(answer);
    if (file_->size() + line.size() > kLargestRecording) {
      throw RecordingFailed{"the recording is full (it holds at most " +
                            std::to_string(kLargestRecording >> 20) + " MiB)"};
    }
    if (Outcome<> appended = file_->append(line); !appended) {
      throw RecordingFailed{appended.problem().text};
    }
  }
  void newScreen() override { screen_.newScreen(); }

  // Whether the game went on past the recorded answers.
  bool handedOver() const { return handedOver_; }

 private:
  RecordingMode mode_;
  std::vector<std::string> answers_;
  std::size_t next_ = 0;
  RecordingFile* file_;
  HeldScreen& screen_;
  bool handedOver_ = false;
};

// The game's cues: unheard while the screen is held. A shown game is a show: its first cue waits
// until cues can sound, and from then on they sound, synchronous ones holding it, as in play.
class HeldCues final : public CuePlayer {
 public:
  HeldCues(CuePlayer& player, const HeldScreen& screen, bool shown)
      : player_(player), screen_(screen), settle_(shown) {}

  void play(std::string_view path, CueMode mode) override {
    if (screen_.held()) return;
    if (settle_) {
      settle_ = false;
      player_.settle();
    }
    player_.play(path, mode);
  }
  void stop() override {
    if (!screen_.held()) player_.stop();
  }
  void settle() override { player_.settle(); }

 private:
  CuePlayer& player_;
  const HeldScreen& screen_;
  bool settle_;
};

// For its lifetime the game talks through the recording: its answers, its output and its cues.
class Session {
 public:
  Session(RecordingMode mode, std::vector<std::string> answers, RecordingFile* file)
      : player_(current<Console>()),
        screen_(player_.out, mode == RecordingMode::Resume),
        out_(&screen_),
        console_{player_.in, out_},
        answers_(mode, std::move(answers), file, screen_),
        cues_(current<CuePlayer>(), screen_, mode == RecordingMode::Replay),
        useConsole_(console_),
        useAnswers_(answers_),
        useCues_(cues_) {
    out_.exceptions(player_.out.exceptions());
  }

  bool handedOver() const { return answers_.handedOver(); }

 private:
  Console& player_;
  HeldScreen screen_;
  std::ostream out_;
  Console console_;
  RecordedAnswers answers_;
  HeldCues cues_;
  Use<Console> useConsole_;
  Use<AnswerLog> useAnswers_;
  Use<CuePlayer> useCues_;
};

RecordingRefusal refusal(const std::string& path, std::string_view problem, ExitStatus status) {
  return {status, "gloam: " + shown(path) + ": " + std::string(problem)};
}

RecordingRefusal refusal(const std::string& path, const FileProblem& problem) {
  const ExitStatus status =
      problem.kind == FileProblem::Kind::Locked ? ExitStatus::CannotGoOn : ExitStatus::Misuse;
  return refusal(path, problem.text, status);
}

// A recording ready to play, and its file when the game writes to it.
struct Opened {
  Recording recording;
  std::unique_ptr<RecordingFile> file;
};

Result<Opened, RecordingRefusal> createRecording(const RecordingRequest& request,
                                                 std::optional<std::uint64_t> seed,
                                                 std::string_view version) {
  Opened opened;
  opened.recording.seed = seed ? *seed : deviceSeed();
  auto made = RecordingFile::create(request.path, recordingHead(version, opened.recording.seed));
  if (!made) {
    if (made.problem().kind == FileProblem::Kind::Exists) {
      return refusal(request.path, "already exists; go on with that game with --resume",
                     ExitStatus::Misuse);
    }
    return refusal(request.path, made.problem());
  }
  opened.file = std::move(made.value());
  return opened;
}

// Reads an existing recording as its bytes come, locked for writing when the game goes on.
Result<Opened, RecordingRefusal> readRecording(const RecordingRequest& request) {
  Opened opened;
  RecordingReader reader;
  auto take = [&reader](std::string_view bytes) { return reader.take(bytes); };
  Outcome<FileProblem> read = Done{};
  if (request.mode == RecordingMode::Resume) {
    auto file = RecordingFile::open(request.path);
    if (!file) return refusal(request.path, file.problem());
    opened.file = std::move(file.value());
    read = opened.file->read(take);
  } else {
    read = readRecordingFile(request.path, take);
  }
  if (!read) return refusal(request.path, read.problem());
  Result<Recording> recording = reader.finish();
  if (!recording) return refusal(request.path, recording.problem().text, ExitStatus::Misuse);
  opened.recording = std::move(recording.value());
  if (opened.file) opened.file->keepOnly(opened.recording.wholeLength);
  return opened;
}

}  // namespace

Result<int, RecordingRefusal> playRecording(const RecordingRequest& request,
                                            std::optional<std::uint64_t> seed,
                                            std::string_view version,
                                            const std::function<int(std::uint64_t)>& seededGame) {
  Result<Opened, RecordingRefusal> opened = request.mode == RecordingMode::Record
                                                ? createRecording(request, seed, version)
                                                : readRecording(request);
  if (!opened) return opened.problem();
  Recording& recording = opened->recording;

  Session session(request.mode, std::move(recording.answers), opened->file.get());
  int status = 0;
  try {
    status = seededGame(recording.seed);
  } catch (const RecordingFailed& failure) {
    return refusal(request.path, "cannot take the answer: " + failure.problem,
                   ExitStatus::CannotGoOn);
  }
  if (request.mode == RecordingMode::Resume && !session.handedOver()) {
    return refusal(request.path, "that game has ended; start a new one with --record",
                   ExitStatus::CannotGoOn);
  }
  return status;
}

}  // namespace gloam
