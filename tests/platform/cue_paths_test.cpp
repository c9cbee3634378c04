#include "platform/cue_paths.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/cue_table.hpp"

namespace gloam {
namespace {

namespace fs = std::filesystem;

// Three roots standing for the working directory, the executable's folder and the installed
// data folder, each with its own data/ folder.
class CueRoots : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gloam-roots-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base = pattern;
    for (const char* name : {"work", "beside", "installed"}) {
      roots.push_back(base / name);
      fs::create_directories(roots.back() / "data");
    }
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(base, error);
  }

  fs::path base;
  std::vector<fs::path> roots;
};

TEST_F(CueRoots, FirstRootHoldingTheFileWins) {
  enum Holds { None, File, Folder };
  struct Case {
    const char* name;
    Holds work, beside, installed;
    std::optional<int> found;  // index of the root that should be chosen
  };
  const Case cases[] = {
      {"only in the working directory", File, None, None, 0},
      {"only beside the executable", None, File, None, 1},
      {"only installed", None, None, File, 2},
      {"everywhere", File, File, File, 0},
      {"beside and installed", None, File, File, 1},
      {"a folder in the file's place is passed over", Folder, File, None, 1},
      {"nowhere", None, None, None, std::nullopt},
      {"only folders", Folder, Folder, Folder, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Holds holds[] = {c.work, c.beside, c.installed};
    for (std::size_t i = 0; i < 3; ++i) {
      fs::path cue = roots[i] / cuePath(Cue::Marker);
      fs::remove_all(cue);
      if (holds[i] == File) std::ofstream(cue) << "cue";
      if (holds[i] == Folder) fs::create_directory(cue);
    }
    std::optional<fs::path> found = findCue(cuePath(Cue::Marker), roots);
    if (c.found) {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, roots[static_cast<std::size_t>(*c.found)] / cuePath(Cue::Marker));
    } else {
      EXPECT_FALSE(found.has_value()) << *found;
    }
  }
}

TEST_F(CueRoots, EmptyPathFindsNothing) {
  // Each root is itself a folder; an empty path must not name it.
  EXPECT_FALSE(findCue("", roots).has_value());
}

TEST(CueRootsDefault, LookInTheWorkingDirectoryFirstAndThenBesideTheExecutable) {
  std::vector<fs::path> roots = cueRoots();
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[0], fs::path());
  // The test executable is the one running.
  EXPECT_TRUE(fs::is_regular_file(roots[1] / "gloam_tests")) << roots[1];
}

}  // namespace
}  // namespace gloam
