#include "main/recorded_game.hpp"

#include <ostream>
#include <streambuf>
#include <utility>
#include <vector>

#include "main/recording.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/recording_file.hpp"
#include "records/random.hpp"

namespace gloam {

namespace {

// The recording could not take an answer: the game stops rather than go on unrecorded.
struct RecordingFailed {
  std::string problem;
};

// Passes the game's output on to the player or, while a resumed game catches up, keeps only
// the current screen.
class ScreenBuffer final : public std::streambuf {
 public:
  explicit ScreenBuffer(std::ostream& player) : player_(player) {}

  bool held = false;
  std::string screen;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (held) {
      screen.append(text, static_cast<std::size_t>(count));
    } else {
      player_.write(text, count);
    }
    return count;
  }
  int sync() override {
    if (!held) player_.flush();
    return 0;
  }

 private:
  std::ostream& player_;
};

// For its lifetime the game's answers come from the recorded ones first, and every answer read
// from the player is appended to the file. While a resumed game catches up it is unseen and
// unheard; a replay ends where the recording does.
class Session final : public AnswerLog, public CuePlayer {
 public:
  Session(RecordingMode mode, std::vector<std::string> answers, RecordingFile* file)
      : mode_(mode),
        answers_(std::move(answers)),
        file_(file),
        player_(current<Console>()),
        cues_(current<CuePlayer>()),
        buffer_(player_.out),
        out_(&buffer_),
        console_{player_.in, out_},
        useConsole_(console_),
        useAnswers_(*this),
        useCues_(*this) {
    buffer_.held = mode == RecordingMode::Resume;
    // A failure to write reaches the game as it would without the session.
    out_.exceptions(player_.out.exceptions());
  }

  std::optional<std::string> replay() override {
    if (next_ < answers_.size()) {
      afterAnswer_ = buffer_.screen.size();
      return answers_[next_++];
    }
    if (mode_ == RecordingMode::Replay) throw InputClosed{};
    if (buffer_.held) handOver();
    return std::nullopt;
  }
  void record(std::string_view answer) override {
    if (file_ == nullptr) return;
    std::string problem = file_->append(answerLine(answer));
    if (!problem.empty()) throw RecordingFailed{problem};
  }
  // The screen keeps what the last answer before it led to: a game killed before that was on
  // the player's screen shows it on resuming.
  void newScreen() override {
    buffer_.screen.erase(0, afterAnswer_);
    afterAnswer_ = 0;
  }

  void play(std::string_view path, CueMode mode) override {
    if (!buffer_.held) cues_.play(path, mode);
  }
  void stop() override {
    if (!buffer_.held) cues_.stop();
  }

  // Whether the game went on past the recorded answers.
  bool handedOver() const { return handedOver_; }

 private:
  // The player sees the screen the recording stopped in, and plays on from there.
  void handOver() {
    buffer_.held = false;
    handedOver_ = true;
    out_ << buffer_.screen;
    buffer_.screen.clear();
  }

  RecordingMode mode_;
  std::vector<std::string> answers_;
  std::size_t next_ = 0;
  std::size_t afterAnswer_ = 0;  // where the output that followed the last answer begins
  RecordingFile* file_;
  bool handedOver_ = false;
  Console& player_;
  CuePlayer& cues_;
  ScreenBuffer buffer_;
  std::ostream out_;
  Console console_;
  Use<Console> useConsole_;
  Use<AnswerLog> useAnswers_;
  Use<CuePlayer> useCues_;
};

}  // namespace

int playRecording(const RecordingRequest& request, std::optional<std::uint64_t> seed,
                  std::string_view version, const std::function<int(std::uint64_t)>& seededGame,
                  std::ostream& errors) {
  auto refuse = [&](std::string_view problem, int status) {
    errors << "gloam: " << request.path << ": " << problem << "\n";
    return status;
  };
  auto statusOf = [](const FileProblem& problem) {
    return problem.kind == FileProblem::Kind::Locked ? 1 : 2;
  };

  std::unique_ptr<RecordingFile> file;
  Recording recording;
  if (request.mode == RecordingMode::Record) {
    recording.seed = seed ? *seed : deviceSeed();
    auto made = RecordingFile::create(request.path, recordingHead(version, recording.seed));
    if (const auto* problem = std::get_if<FileProblem>(&made)) {
      if (problem->kind == FileProblem::Kind::Exists) {
        return refuse("already exists; go on with that game with --resume", 2);
      }
      return refuse(problem->text, 2);
    }
    file = std::move(std::get<0>(made));
  } else {
    std::string contents;
    if (request.mode == RecordingMode::Resume) {
      auto opened = RecordingFile::open(request.path, contents);
      if (const auto* problem = std::get_if<FileProblem>(&opened)) {
        return refuse(problem->text, statusOf(*problem));
      }
      file = std::move(std::get<0>(opened));
    } else {
      auto read = readRecordingFile(request.path);
      if (const auto* problem = std::get_if<FileProblem>(&read)) {
        return refuse(problem->text, statusOf(*problem));
      }
      contents = std::move(std::get<0>(read));
    }
    auto parsed = parseRecording(contents);
    if (const auto* problem = std::get_if<RecordingProblem>(&parsed)) {
      return refuse(problem->text, 2);
    }
    recording = std::move(std::get<0>(parsed));
    if (file) file->keepOnly(recording.wholeLength);
  }

  Session session(request.mode, std::move(recording.answers), file.get());
  int status = 0;
  try {
    status = seededGame(recording.seed);
  } catch (const RecordingFailed& failure) {
    return refuse("cannot take the answer: " + failure.problem, 1);
  }
  if (request.mode == RecordingMode::Resume && !session.handedOver()) {
    return refuse("that game has ended; start a new one with --record", 1);
  }
  return status;
}

}  // namespace gloam
