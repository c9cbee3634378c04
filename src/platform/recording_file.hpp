#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/seam.hpp"
#include "records/result.hpp"

namespace gloam {

// Why a recording file could not be had, worded to follow the file's name.
struct FileProblem {
  enum class Kind { Missing, Exists, Locked, Other };
  Kind kind = Kind::Other;
  std::string text;
};

// Each piece of a file as it is read; false stops the reading.
using TakeBytes = std::function<bool(std::string_view)>;

// The one way bytes reach a recording file: the operating system's write, or a test's writer
// that fails. Returns how many bytes were written, or -1 with errno set.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual long write(int fd, const char* bytes, std::size_t count) = 0;
};
template <>
FileWriter& defaultOf<FileWriter>();

// A recording on disk that a game writes to. It is locked for as long as it is open, so a
// second game cannot write to it at the same time. Every line goes to the operating system as
// it is appended, so a killed game loses nothing it had written.
class RecordingFile {
 public:
  // Makes a new file holding `head`; an existing file is never touched. The file appears whole
  // or not at all, and a failed attempt leaves nothing behind.
  static Result<std::unique_ptr<RecordingFile>, FileProblem> create(const std::string& path,
                                                                    std::string_view head);
  // Opens an existing file to go on with it.
  static Result<std::unique_ptr<RecordingFile>, FileProblem> open(const std::string& path);

  ~RecordingFile();
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  // Hands the whole file to `take`, piece by piece, from its start.
  Outcome<FileProblem> read(const TakeBytes& take);
  // Drops whatever lies past `length` before the next line is appended.
  void keepOnly(std::size_t length) { keep_ = length; }
  // What the file holds, as far as this game knows, once that is done.
  std::size_t size() const { return keep_ == std::string::npos ? size_ : keep_; }
  // Writes `line` at the end. A file that another program has deleted, replaced or changed
  // since the last line is not written to.
  Outcome<> append(std::string_view line);

 private:
  RecordingFile(int fd, std::string path, std::size_t size)
      : fd_(fd), path_(std::move(path)), size_(size) {}
  Outcome<> stillOurs() const;

  int fd_;
  std::string path_;
  std::size_t size_;  // what the file holds as far as this game knows
  std::size_t keep_ = std::string::npos;
};

// The name a new recording is made under before it takes its own: beside it, so that it can be
// linked into place, short whatever the name's length, and the same for the same name, so that
// one left by a game killed at that moment is cleared by the next.
std::string sideFileOf(const std::string& path);

// Reads a file piece by piece, for watching a recording; nothing is locked or written.
Outcome<FileProblem> readRecordingFile(const std::string& path, const TakeBytes& take);

}  // namespace gloam
