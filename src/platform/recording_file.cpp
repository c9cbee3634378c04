#include "platform/recording_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace gloam {

namespace {

// A file is read in small pieces, so a file that is not a recording is refused after its first
// bad line, however long the file is, or whether it ends at all.
constexpr std::size_t kPiece = 512;

#ifdef _WIN32
// Windows has no flock: a file opened denying others the right to write is locked as well, and
// it cannot be deleted or replaced while it is open.
int openShared(const std::string& path, int flags) {
  int fd = -1;
  _sopen_s(&fd, path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, _S_IREAD | _S_IWRITE);
  return fd;
}
long readSome(int fd, char* buffer, std::size_t size) {
  return _read(fd, buffer, static_cast<unsigned>(size));
}
long systemWrite(int fd, const char* data, std::size_t size) {
  return _write(fd, data, static_cast<unsigned>(size));
}
int closeFile(int fd) {
  return _close(fd);
}
bool cut(int fd, std::size_t length) {
  return _chsize_s(fd, static_cast<long long>(length)) == 0;
}
bool removeFile(const std::string& path) {
  return _unlink(path.c_str()) == 0;
}
long long sizeOf(int fd) {
  return _filelengthi64(fd);
}
bool isDirectory(const std::string& path) {
  struct _stat64 info {};
  return _stat64(path.c_str(), &info) == 0 && (info.st_mode & _S_IFDIR) != 0;
}
#else
long readSome(int fd, char* buffer, std::size_t size) {
  return static_cast<long>(::read(fd, buffer, size));
}
long systemWrite(int fd, const char* data, std::size_t size) {
  return static_cast<long>(::write(fd, data, size));
}
int closeFile(int fd) {
  return ::close(fd);
}
bool cut(int fd, std::size_t length) {
  return ftruncate(fd, static_cast<off_t>(length)) == 0;
}
bool removeFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}
long long sizeOf(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}
bool isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
#endif

class SystemWriter final : public FileWriter {
 public:
  long write(int fd, const char* bytes, std::size_t count) override {
    return systemWrite(fd, bytes, count);
  }
};

FileProblem failed(const std::string& doing) {
  const int error = errno;
  if (error == ENOENT) return {FileProblem::Kind::Missing, "does not exist"};
  if (error == EISDIR) return {FileProblem::Kind::Other, "is a directory"};
  return {FileProblem::Kind::Other, doing + ": " + std::strerror(error)};
}

// Why a new file could not be made: a missing folder is not a missing file.
FileProblem notCreated() {
  const int error = errno;
  if (error == ENOENT)
    return {FileProblem::Kind::Other, "cannot be created: its folder does not exist"};
  return failed("cannot be created");
}

// Hands what is left of the file to `take`, piece by piece.
bool readEach(int fd, const TakeBytes& take) {
  char buffer[kPiece];
  for (;;) {
    const long n = readSome(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!take({buffer, static_cast<std::size_t>(n)})) return true;
  }
}

bool writeAll(int fd, std::string_view data) {
  FileWriter& writer = current<FileWriter>();
  while (!data.empty()) {
    const long n = writer.write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int openToRead(const std::string& path) {
#ifdef _WIN32
  int fd = -1;
  _sopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0);
  return fd;
#else
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

FileProblem existing() {
  return {FileProblem::Kind::Exists, "already exists"};
}

#ifndef _WIN32
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock lasts as long as the descriptor; a second game's lock fails at once.
bool lock(int fd) {
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// What stands under a name that a new recording cannot take: only a file is a game to resume.
FileProblem taken(const std::string& path) {
  struct stat link {};
  struct stat target {};
  if (::lstat(path.c_str(), &link) != 0) return existing();
  if (::stat(path.c_str(), &target) != 0) {
    if (errno == ELOOP) return {FileProblem::Kind::Other, "is a loop of symbolic links"};
    return {FileProblem::Kind::Other, "is a symbolic link to nothing"};
  }
  if (S_ISDIR(target.st_mode)) return {FileProblem::Kind::Other, "is a directory"};
  if (!S_ISREG(target.st_mode)) return {FileProblem::Kind::Other, "already exists and is no file"};
  return existing();
}

#ifdef __EMSCRIPTEN__
// A page's in-memory files have no hard links, and no other process sees them half-written:
// the head is written straight after the file is made.
Result<int, FileProblem> createWhole(const std::string& path, std::string_view head) {
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? taken(path) : notCreated();
  if (!writeAll(fd, head)) {
    FileProblem problem = failed("cannot be written");
    ::close(fd);
    removeFile(path);
    return problem;
  }
  return fd;
}
#else

// A fresh, locked side file. One already there was left by a game killed while making its file
// (nobody holds its lock) or is being made by another game right now.
Result<int, FileProblem> makeSideFile(const std::string& side) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Made as any other file the player makes: the umask decides who may read it.
    const int fd = ::open(side.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (lock(fd)) return fd;
      ::close(fd);
      break;
    }
    if (errno != EEXIST) return notCreated();
    const int left = ::open(side.c_str(), O_RDONLY | O_CLOEXEC);
    const bool stale = left >= 0 && lock(left);
    if (stale) removeFile(side);
    if (left >= 0) ::close(left);
    if (!stale) break;
  }
  return FileProblem{FileProblem::Kind::Locked, "is being made by another game"};
}

// Writes the head to a fresh file beside `path` and links it in under the name, which fails
// if the name is taken: no moment shows a half-written file.
Result<int, FileProblem> createWhole(const std::string& path, std::string_view head) {
  const std::string side = sideFileOf(path);
  Result<int, FileProblem> made = makeSideFile(side);
  if (!made) return made;
  const int fd = made.value();
  if (!writeAll(fd, head)) {
    FileProblem problem = failed("cannot be written");
    removeFile(side);
    ::close(fd);
    return problem;
  }
  const int linked = ::link(side.c_str(), path.c_str());
  const int error = errno;
  removeFile(side);
  struct stat ours {};
  struct stat named {};
  if (linked == 0 &&
      (::fstat(fd, &ours) != 0 || ::stat(path.c_str(), &named) != 0 || !sameFile(ours, named))) {
    ::close(fd);
    return FileProblem{FileProblem::Kind::Locked, "was made by another game at the same moment"};
  }
  if (linked != 0) {
    ::close(fd);
    errno = error;
    return error == EEXIST ? taken(path) : notCreated();
  }
  return fd;
}
#endif
#endif

}  // namespace

std::string sideFileOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : path.substr(folder.size())) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return folder + ".gloam-" + hex + ".new";
}

template <>
FileWriter& defaultOf<FileWriter>() {
  static SystemWriter writer;
  return writer;
}

RecordingFile::~RecordingFile() {
  closeFile(fd_);
}

Result<std::unique_ptr<RecordingFile>, FileProblem> RecordingFile::create(const std::string& path,
                                                                          std::string_view head) {
#ifdef _WIN32
  // No link without NTFS hard links: the head is written straight after the file is made, and
  // the file is removed again when that fails.
  const int fd = openShared(path, _O_RDWR | _O_APPEND | _O_CREAT | _O_EXCL);
  if (fd < 0) {
    if (errno == EEXIST) {
      if (isDirectory(path)) return FileProblem{FileProblem::Kind::Other, "is a directory"};
      return existing();
    }
    return notCreated();
  }
  if (!writeAll(fd, head)) {
    FileProblem problem = failed("cannot be written");
    _close(fd);
    removeFile(path);
    return problem;
  }
#else
  Result<int, FileProblem> made = createWhole(path, head);
  if (!made) return made.problem();
  const int fd = made.value();
#endif
  return std::unique_ptr<RecordingFile>(new RecordingFile(fd, path, head.size()));
}

Result<std::unique_ptr<RecordingFile>, FileProblem> RecordingFile::open(const std::string& path) {
  if (isDirectory(path)) return FileProblem{FileProblem::Kind::Other, "is a directory"};
#ifdef _WIN32
  const int fd = openShared(path, _O_RDWR | _O_APPEND);
  if (fd < 0) {
    if (errno == EACCES) {
      return FileProblem{FileProblem::Kind::Locked, "is being played by another game"};
    }
    return failed("cannot be opened");
  }
#else
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
  if (fd < 0) return failed("cannot be opened");
  // A pipe or a device is no place to keep a game: one opened to be written never ends.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return FileProblem{FileProblem::Kind::Other, "is not a file; a game goes on only in a file"};
  }
  if (!lock(fd)) {
    ::close(fd);
    return FileProblem{FileProblem::Kind::Locked, "is being played by another game"};
  }
#endif
  return std::unique_ptr<RecordingFile>(new RecordingFile(fd, path, 0));
}

Outcome<FileProblem> RecordingFile::read(const TakeBytes& take) {
  size_ = 0;
  const bool read = readEach(fd_, [&](std::string_view piece) {
    size_ += piece.size();
    return take(piece);
  });
  if (!read) return failed("cannot be read");
  return Done{};
}

Outcome<> RecordingFile::stillOurs() const {
  const long long size = sizeOf(fd_);
#ifndef _WIN32
  struct stat ours {};
  struct stat named {};
  if (::stat(path_.c_str(), &named) != 0) return Problem{"the file was deleted by another program"};
  if (::fstat(fd_, &ours) != 0 || !sameFile(ours, named)) {
    return Problem{"the file was replaced by another program"};
  }
#endif
  if (size < 0 || static_cast<std::size_t>(size) != size_) {
    return Problem{"the file was changed by another program (it holds " + std::to_string(size) +
                   " bytes, not " + std::to_string(size_) + ")"};
  }
  return Done{};
}

Outcome<> RecordingFile::append(std::string_view line) {
  if (Outcome<> ours = stillOurs(); !ours) return ours;
  if (keep_ != std::string::npos) {
    if (!cut(fd_, keep_)) return Problem{std::strerror(errno)};
    size_ = keep_;
    keep_ = std::string::npos;
  }
  if (!writeAll(fd_, line)) {
    const int error = errno;
    // A line written in part is cut off again, so the file still ends in a whole line.
    cut(fd_, size_);
    return Problem{std::strerror(error)};
  }
  size_ += line.size();
  return Done{};
}

Outcome<FileProblem> readRecordingFile(const std::string& path, const TakeBytes& take) {
  if (isDirectory(path)) return FileProblem{FileProblem::Kind::Other, "is a directory"};
  const int fd = openToRead(path);
  if (fd < 0) return failed("cannot be opened");
  const bool read = readEach(fd, take);
  FileProblem problem = read ? FileProblem{} : failed("cannot be read");
  closeFile(fd);
  if (!read) return problem;
  return Done{};
}

}  // namespace gloam
