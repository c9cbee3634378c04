#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace gloam {

// No game's recording comes near this size: a larger file (or an endless one, as /dev/zero) is
// refused rather than read into memory.
inline constexpr std::size_t kLargestRecording = std::size_t{16} << 20;

// Why a recording file could not be had, worded to follow the file's name.
struct FileProblem {
  enum class Kind { Missing, Exists, Locked, Other };
  Kind kind = Kind::Other;
  std::string text;
};

// A recording on disk that a game writes to. It is locked for as long as it is open, so a
// second game cannot write to it at the same time. Every line goes to the operating system as
// it is appended, so a killed game loses nothing it had written.
class RecordingFile {
 public:
  // Makes a new file holding `head`; an existing file is never touched. The file appears whole
  // or not at all.
  static std::variant<std::unique_ptr<RecordingFile>, FileProblem> create(const std::string& path,
                                                                          std::string_view head);
  // Opens an existing file to go on with it; `contents` receives what it holds.
  static std::variant<std::unique_ptr<RecordingFile>, FileProblem> open(const std::string& path,
                                                                        std::string& contents);

  ~RecordingFile();
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  // Drops whatever lies past `length` before the next line is appended.
  void keepOnly(std::size_t length) { keep_ = length; }
  // Writes `line` at the end; an empty result, or what went wrong.
  std::string append(std::string_view line);

 private:
  explicit RecordingFile(int fd) : fd_(fd) {}
  int fd_;
  std::size_t keep_ = std::string::npos;
};

// Reads a whole file, for watching a recording; nothing is locked or written.
std::variant<std::string, FileProblem> readRecordingFile(const std::string& path);

}  // namespace gloam
