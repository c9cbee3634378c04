/*
 * Runs the game binary with scripted answers and checks two narrated lines against the text
 * tables. The line after the opening question must be one of the entry-and-place combinations
 * built from greetingEntries and greetingPlaces. The line after "Lvl: 2" and a blank line must be
 * a row of lookaroundstring.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "narration/greeting.hpp"
#include "narration/look_around.hpp"
#include "support/run_exe.hpp"

namespace gloam {
namespace {

// The line that starts at `from`, without its line break.
std::string lineAt(const std::string& text, std::size_t from) {
  // When no line break follows, npos minus from still exceeds what remains, so substr takes the
  // rest of the text.
  return text.substr(from, text.find('\n', from) - from);
}

TEST(NarrationEndToEnd, GreetsTheFirstLevelAndLooksAround) {
  testing::ExeRun run = testing::runExe("Tester\n25\n0\nY\n1\n4\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);
  const std::string& text = run.output;

  const std::string question = "2 = Go whence you came.\n\n";
  const std::size_t greeting = text.find(question);
  ASSERT_NE(greeting, std::string::npos) << text;
  std::set<std::string> greetings;
  for (std::string_view entry : greetingEntries) {
    for (std::string_view place : greetingPlaces) {
      greetings.insert(std::string(entry) + " " + std::string(place) + ".");
    }
  }
  EXPECT_TRUE(greetings.contains(lineAt(text, greeting + question.size())))
      << lineAt(text, greeting + question.size());

  const std::string menu = "Lvl: 2\n\n";
  const std::size_t look = text.find(menu);
  ASSERT_NE(look, std::string::npos) << text;
  const std::string description = lineAt(text, look + menu.size());
  const std::set<std::string_view> rows(lookaroundstring.begin(), lookaroundstring.end());
  EXPECT_TRUE(rows.contains(description)) << description;
}

}  // namespace
}  // namespace gloam
