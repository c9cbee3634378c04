#include <gtest/gtest.h>

#include <string>

#include "support/run_exe.hpp"

namespace gloam {
namespace {

TEST(ActionsEndToEnd, InventoryDropsWordsAndTheGameEndsWithTheInput) {
  // Name, 25 levels, difficulty 0, ready, forward; then the inventory with a stray word.
  testing::ExeRun run = testing::runExe("Tester\n25\n0\nY\n1\n3\nequip 1 1\n");
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);
  const std::size_t listing = run.output.find("CURRENT INVENTORY: | #1 Fists: ");
  ASSERT_NE(listing, std::string::npos);
  // The word was dropped and "1 1" equipped the Fists; the next turn shows them, then input ends.
  const std::size_t status = run.output.find("Equipped: Fists\n", listing);
  ASSERT_NE(status, std::string::npos);
  EXPECT_NE(run.output.find("Lvl: 2\n", status), std::string::npos);
}

TEST(ActionsEndToEnd, InputEndingAtTheInventoryPromptEndsTheGame) {
  testing::ExeRun run = testing::runExe("Tester\n25\n0\nY\n1\n3\n4\n");
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(
      run.output.ends_with("Enter an item number and then 1 to equip or 2 to trash it.\n "));
}

}  // namespace
}  // namespace gloam
