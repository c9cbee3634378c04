/*
 * Checks the fixed look-around table and mixLookAround, which deals shuffled, distinct rows of it
 * into the first count entries of a caller's list. The table tests pin its size at 156 rows, fix
 * four rows word for word, and require one-line distinct text and length bounds on the first 150.
 * The deal tests cover a full deal, counts of zero or less, counts above the table and counts
 * above the list.
 */
#include "narration/look_around.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "support/doubles.hpp"

namespace gloam {
namespace {

// Copies the table into strings so it compares directly against a dealt list.
std::vector<std::string> tableRows() {
  return {lookaroundstring.begin(), lookaroundstring.end()};
}

// A multiset keeps duplicates, so equal multisets also prove equal counts of each row.
std::multiset<std::string> asSet(const std::vector<std::string>& rows) {
  return {rows.begin(), rows.end()};
}

// The prose is checked here: these fail until every row is written.
TEST(LookAroundTable, KeepsTheQuotedRowsWordForWord) {
  struct Quoted {
    std::size_t row;
    std::string_view text;
  };
  const Quoted quoted[] = {
      {10,
       "The floorboards creak under your weight, but it's not your footsteps you hear, it's "
       "something following you."},
      {105, "Your reflection in the hallway mirror doesn't quite match your movements."},
      {133, "You swear you locked the front door, but now it's wide open."},
      {154, "The soulstone burns with hellfire as an eerie red glow blurs your vision."},
  };
  ASSERT_EQ(kLookAroundRows, 156);
  for (const Quoted& q : quoted) EXPECT_EQ(lookaroundstring[q.row], q.text) << "row " << q.row;
}

TEST(LookAroundTable, RoomDescriptionsAreSingleLinesOfFittingLength) {
  std::size_t total = 0;
  // Only rows 0 to 149 are held to the length bounds; the six rows after them are not.
  for (std::size_t row = 0; row < 150; ++row) {
    std::string_view text = lookaroundstring[row];
    EXPECT_GE(text.size(), 50u) << "row " << row << ": " << text;
    EXPECT_LE(text.size(), 235u) << "row " << row << ": " << text;
    total += text.size();
  }
  const double average = static_cast<double>(total) / 150.0;
  EXPECT_GE(average, 90.0);
  EXPECT_LE(average, 130.0);
}

TEST(LookAroundTable, EveryRowIsOneNonEmptyLineAndNoTwoAreAlike) {
  for (std::size_t row = 0; row < lookaroundstring.size(); ++row) {
    EXPECT_FALSE(lookaroundstring[row].empty()) << "row " << row;
    EXPECT_EQ(lookaroundstring[row].find('\n'), std::string_view::npos) << "row " << row;
  }
  std::set<std::string_view> distinct(lookaroundstring.begin(), lookaroundstring.end());
  EXPECT_EQ(distinct.size(), lookaroundstring.size());
}

// Marks the entries a deal left alone.
const std::string kUntouched = "untouched";

TEST(MixLookAround, ADealOfTheWholeTableUsesEveryRowOnceInShuffledOrder) {
  testing::Harness h;
  std::vector<std::string> out(kLookAroundRows, kUntouched);

  mixLookAround(kLookAroundRows, out);

  EXPECT_EQ(asSet(out), asSet(tableRows()));
  // The dealt order must differ from the table's own order.
  EXPECT_NE(out, tableRows());
  EXPECT_EQ(h.random.opened(Routine::LookAround), 1);
}

// A count above the table size leaves every entry untouched instead of dealing a partial table.
TEST(MixLookAround, ACountAboveTheTableDealsNothing) {
  testing::Harness h;
  std::vector<std::string> out(kLookAroundRows + 1, kUntouched);

  mixLookAround(kLookAroundRows + 1, out);

  EXPECT_EQ(out, std::vector<std::string>(kLookAroundRows + 1, kUntouched));
}

TEST(MixLookAround, DealsDifferentRowsToTheFirstEntriesOnly) {
  testing::Harness h;
  std::vector<std::string> out(30, kUntouched);

  mixLookAround(26, out);

  const auto rows = asSet(tableRows());
  std::set<std::string> dealt(out.begin(), out.begin() + 26);
  EXPECT_EQ(dealt.size(), 26u);
  for (const std::string& text : dealt) EXPECT_TRUE(rows.contains(text)) << text;
  for (std::size_t k = 26; k < out.size(); ++k) EXPECT_EQ(out[k], kUntouched) << "entry " << k;
}

// Zero or negative counts leave the list as it was.
TEST(MixLookAround, ACountOfZeroOrBelowAssignsNothing) {
  for (int count : {0, -1, -156}) {
    testing::Harness h;
    std::vector<std::string> out(5, kUntouched);
    mixLookAround(count, out);
    EXPECT_EQ(out, std::vector<std::string>(5, kUntouched)) << "count " << count;
  }
}

// Callers must size the list; a short one still gets only what fits, never a write past its end.
TEST(MixLookAround, ACountAboveTheListFillsOnlyTheList) {
  // With 40 requested and only 10 entries, all ten are filled with table rows and the list keeps
  // its size.
  testing::Harness h;
  std::vector<std::string> out(10, kUntouched);

  mixLookAround(40, out);

  ASSERT_EQ(out.size(), 10u);
  const auto rows = asSet(tableRows());
  for (const std::string& text : out) EXPECT_TRUE(rows.contains(text)) << text;
}

}  // namespace
}  // namespace gloam
