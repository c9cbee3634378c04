#include "records/rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The stored transcripts are what the rules give: when their expected outputs change, the rules
// have changed, and a recording made before must be refused rather than replayed into another
// game. tests/transcripts/rules.digest holds "rules N digest D": the outputs' digest D stored
// under the rules number N.

namespace gloam {
namespace {

const std::filesystem::path kSource = GLOAM_SOURCE_DIR;
const std::filesystem::path kDigestFile = kSource / "tests/transcripts/rules.digest";

std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// FNV-1a over each expected output's name and bytes, in the order of their names: any changed
// byte, and any output added, removed or renamed, changes it.
std::string digestOfOutputs() {
  std::vector<std::filesystem::path> outputs = {kSource / "tests/data/seed42.txt"};
  for (const auto& entry : std::filesystem::directory_iterator(kSource / "tests/transcripts")) {
    if (entry.path().extension() == ".out") outputs.push_back(entry.path());
  }
  std::sort(outputs.begin() + 1, outputs.end());
  std::uint64_t hash = 14695981039346656037ULL;
  auto mix = [&hash](const std::string& bytes) {
    for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    hash = (hash ^ 0xFFu) * 1099511628211ULL;  // ends each part, so no two splits read alike
  };
  for (const auto& path : outputs) {
    mix(path.filename().string());
    mix(contentsOf(path));
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

TEST(Rules, TheStoredTranscriptsChangeOnlyWithTheRulesNumber) {
  const std::string digest = digestOfOutputs();
  if (std::getenv("GLOAM_UPDATE_TRANSCRIPTS") != nullptr) {
    std::ofstream(kDigestFile, std::ios::binary | std::ios::trunc)
        << "rules " << kRules << " digest " << digest << "\n";
    return;
  }
  std::istringstream stored(contentsOf(kDigestFile));
  std::string rulesWord;
  int storedRules = -1;
  std::string digestWord;
  std::string storedDigest;
  stored >> rulesWord >> storedRules >> digestWord >> storedDigest;
  ASSERT_TRUE(rulesWord == "rules" && digestWord == "digest" && !storedDigest.empty())
      << kDigestFile << " is not \"rules N digest D\"";
  ASSERT_EQ(storedRules, kRules) << "kRules is " << kRules
                                 << " but the transcripts were stored under rules " << storedRules
                                 << ": run scripts/transcripts --update";
  EXPECT_EQ(storedDigest, digest)
      << "the stored transcripts changed while the rules stay " << kRules
      << ": a recording made before would replay into another game. Raise kRules in "
         "src/records/rules.hpp to "
      << kRules + 1 << ", then run scripts/transcripts --update";
}

}  // namespace
}  // namespace gloam
