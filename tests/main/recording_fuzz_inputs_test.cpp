#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../fuzz/recording_check.hpp"
#include "support/recording_fixture.hpp"

namespace gloam {
namespace {

// The inputs the recording reader's fuzzer keeps, and the ones that once broke it.
TEST(RecordingFuzzInputs, EveryKeptInputKeepsTheReadersRules) {
  const std::filesystem::path folder = std::filesystem::path(GLOAM_SOURCE_DIR) / "fuzz/recordings";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++inputs;
    EXPECT_EQ(checkRecordingReader(testing::contentsOf(entry.path().string())), "") << entry.path();
  }
  EXPECT_GT(inputs, 0) << "no inputs in " << folder;
}

}  // namespace
}  // namespace gloam
