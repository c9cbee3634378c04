/*
 * Lists the folders cue files are looked up under and finds the first one that holds a relative
 * path. cueRoots puts an empty path first, so the working directory wins, then executableDir's
 * folder, then the build-time data root when one is set. findCue joins each root with the path and
 * takes filesystem errors through error_code, so an unreadable root only moves the search on.
 */
#include "platform/cue_paths.hpp"

#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>

#include <cstdint>
#endif

#ifndef GLOAM_DATA_ROOT
#define GLOAM_DATA_ROOT ""
#endif

namespace gloam {

std::vector<std::filesystem::path> cueRoots() {
  std::vector<std::filesystem::path> roots{std::filesystem::path()};
  if (std::filesystem::path beside = executableDir(); !beside.empty()) roots.push_back(beside);
  if (std::string_view installed = GLOAM_DATA_ROOT; !installed.empty()) {
    roots.emplace_back(installed);
  }
  return roots;
}

std::optional<std::filesystem::path> findCue(std::string_view path,
                                             const std::vector<std::filesystem::path>& roots) {
  if (path.empty()) return std::nullopt;
  for (const auto& root : roots) {
    std::filesystem::path candidate = root / std::filesystem::path(path);
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path executableDir() {
  std::filesystem::path exe;
#if defined(_WIN32)
  // The wide name, whole whatever letters the folders have.
  wchar_t buffer[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  // A length of MAX_PATH means the name was cut off, so it is dropped.
  if (length > 0 && length < MAX_PATH) exe = std::filesystem::path(std::wstring(buffer, length));
#elif defined(__APPLE__)
  char buffer[4096];
  std::uint32_t size = sizeof buffer;
  if (_NSGetExecutablePath(buffer, &size) == 0) {
    std::error_code error;
    exe = std::filesystem::canonical(buffer, error);
  }
#else
  std::error_code error;
  exe = std::filesystem::read_symlink("/proc/self/exe", error);
#endif
  // An empty exe gives an empty parent, which cueRoots skips.
  return exe.parent_path();
}

}  // namespace gloam
