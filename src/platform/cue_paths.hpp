#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace gloam {

// The folders a cue path is looked up under, first to last: the working directory (an empty
// path), the folder of the executable and the installed data folder.
std::vector<std::filesystem::path> cueRoots();

// The first root under which `path` names a regular file; nothing for an empty path or when no
// root has one.
std::optional<std::filesystem::path> findCue(std::string_view path,
                                             const std::vector<std::filesystem::path>& roots);

// The folder that holds the running executable, or an empty path when the system does not say.
std::filesystem::path executableDir();

}  // namespace gloam
