#include "platform/recording_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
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

#ifdef _WIN32
// Windows has no flock: a file opened denying others the right to write is locked as well.
using Size = unsigned int;
int openShared(const std::string& path, int flags) {
  int fd = -1;
  _sopen_s(&fd, path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, _S_IREAD | _S_IWRITE);
  return fd;
}
int readSome(int fd, char* buffer, Size size) {
  return _read(fd, buffer, size);
}
int writeSome(int fd, const char* data, Size size) {
  return _write(fd, data, size);
}
int closeFile(int fd) {
  return _close(fd);
}
bool cut(int fd, std::size_t length) {
  return _chsize_s(fd, static_cast<long long>(length)) == 0;
}
bool isDirectory(const std::string& path) {
  struct _stat64 info {};
  return _stat64(path.c_str(), &info) == 0 && (info.st_mode & _S_IFDIR) != 0;
}
#else
using Size = std::size_t;
ssize_t readSome(int fd, char* buffer, Size size) {
  return ::read(fd, buffer, size);
}
ssize_t writeSome(int fd, const char* data, Size size) {
  return ::write(fd, data, size);
}
int closeFile(int fd) {
  return ::close(fd);
}
bool cut(int fd, std::size_t length) {
  return ftruncate(fd, static_cast<off_t>(length)) == 0;
}
bool isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
#endif

FileProblem failed(const std::string& doing) {
  const int error = errno;
  if (error == ENOENT) return {FileProblem::Kind::Missing, "does not exist"};
  if (error == EISDIR) return {FileProblem::Kind::Other, "is a directory"};
  return {FileProblem::Kind::Other, doing + ": " + std::strerror(error)};
}

// Reads from the current position to the end, or to just past kLargestRecording bytes.
bool readAll(int fd, std::string& contents) {
  char buffer[1 << 16];
  for (;;) {
    auto n = readSome(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.append(buffer, static_cast<std::size_t>(n));
    if (contents.size() > kLargestRecording) return true;
  }
}

FileProblem tooLarge() {
  return {FileProblem::Kind::Other, "is larger than any recording can be (more than " +
                                        std::to_string(kLargestRecording) + " bytes)"};
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    auto n = writeSome(fd, data.data(), static_cast<Size>(data.size()));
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

#ifndef _WIN32
// The lock lasts as long as the descriptor; a second game's lock fails at once.
bool lock(int fd) {
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

#ifdef __EMSCRIPTEN__
// A page's in-memory files have no hard links, and no other process sees them half-written:
// the head is written straight after the file is made.
std::variant<int, FileProblem> createWhole(const std::string& path, std::string_view head) {
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return FileProblem{FileProblem::Kind::Exists, "already exists"};
    return failed("cannot be created");
  }
  if (!writeAll(fd, head)) {
    FileProblem problem = failed("cannot be written");
    ::close(fd);
    ::unlink(path.c_str());
    return problem;
  }
  return fd;
}
#else

// Writes the head to a fresh file beside `path` and links it in under the name, which fails
// if the name is taken: no moment shows a half-written file.
std::variant<int, FileProblem> createWhole(const std::string& path, std::string_view head) {
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return failed("cannot be created");
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  if (fcntl(fd, F_SETFL, O_APPEND) != 0 || !lock(fd) || !writeAll(fd, head)) {
    FileProblem problem = failed("cannot be written");
    ::close(fd);
    ::unlink(temporary.c_str());
    return problem;
  }
  const int linked = ::link(temporary.c_str(), path.c_str());
  const int error = errno;
  ::unlink(temporary.c_str());
  if (linked != 0) {
    ::close(fd);
    errno = error;
    if (error == EEXIST) return FileProblem{FileProblem::Kind::Exists, "already exists"};
    return failed("cannot be created");
  }
  return fd;
}
#endif
#endif

}  // namespace

RecordingFile::~RecordingFile() {
  closeFile(fd_);
}

std::variant<std::unique_ptr<RecordingFile>, FileProblem> RecordingFile::create(
    const std::string& path, std::string_view head) {
#ifdef _WIN32
  // No link without NTFS hard links: the head is written straight after the file is made.
  const int fd = openShared(path, _O_RDWR | _O_APPEND | _O_CREAT | _O_EXCL);
  if (fd < 0) {
    if (errno == EEXIST) return FileProblem{FileProblem::Kind::Exists, "already exists"};
    return failed("cannot be created");
  }
  if (!writeAll(fd, head)) {
    FileProblem problem = failed("cannot be written");
    _close(fd);
    return problem;
  }
#else
  std::variant<int, FileProblem> made = createWhole(path, head);
  if (made.index() != 0) return std::get<1>(made);
  const int fd = std::get<0>(made);
#endif
  return std::unique_ptr<RecordingFile>(new RecordingFile(fd));
}

std::variant<std::unique_ptr<RecordingFile>, FileProblem> RecordingFile::open(
    const std::string& path, std::string& contents) {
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
  if (!lock(fd)) {
    ::close(fd);
    return FileProblem{FileProblem::Kind::Locked, "is being played by another game"};
  }
#endif
  std::unique_ptr<RecordingFile> file(new RecordingFile(fd));
  if (!readAll(fd, contents)) return failed("cannot be read");
  if (contents.size() > kLargestRecording) return tooLarge();
  return file;
}

std::string RecordingFile::append(std::string_view line) {
  if (keep_ != std::string::npos) {
    if (!cut(fd_, keep_)) return std::strerror(errno);
    keep_ = std::string::npos;
  }
  if (!writeAll(fd_, line)) return std::strerror(errno);
  return "";
}

std::variant<std::string, FileProblem> readRecordingFile(const std::string& path) {
  if (isDirectory(path)) return FileProblem{FileProblem::Kind::Other, "is a directory"};
  const int fd = openToRead(path);
  if (fd < 0) return failed("cannot be opened");
  std::string contents;
  const bool read = readAll(fd, contents);
  FileProblem problem = read ? FileProblem{} : failed("cannot be read");
  closeFile(fd);
  if (!read) return problem;
  if (contents.size() > kLargestRecording) return tooLarge();
  return contents;
}

}  // namespace gloam
