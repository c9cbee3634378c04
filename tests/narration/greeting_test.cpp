/*
 * Checks that roomGreet draws an entry and a place from the Greeting stream, opening it once, and
 * prints them as one line between newlines. It touches neither the Main stream nor the cues. Each
 * case scripts the two draws and gives the whole expected line.
 */
#include "narration/greeting.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/doubles.hpp"

namespace gloam {
namespace {

struct GreetingCase {
  int entry;
  int place;
  std::string line;
};

void PrintTo(const GreetingCase& c, std::ostream* os) {
  *os << c.entry << "_" << c.place;
}

class Greeting : public ::testing::TestWithParam<GreetingCase> {};

TEST_P(Greeting, JoinsTheDrawnEntryAndPlaceOnALineOfItsOwn) {
  const GreetingCase& c = GetParam();
  testing::Harness h;
  h.random.script(Routine::Greeting, {c.entry, c.place});

  roomGreet();

  EXPECT_EQ(h.text(), c.line);
  // One opening and no draws left over: the greeting takes exactly two Greeting draws.
  EXPECT_EQ(h.random.opened(Routine::Greeting), 1);
  EXPECT_EQ(h.random.remaining(Routine::Greeting), 0u);
  EXPECT_EQ(h.random.opened(Routine::Main), 0);
  EXPECT_TRUE(h.cues.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Greeting,
    ::testing::Values(
        GreetingCase{0, 0, "\nYou drunkenly stumble into good old Zandrel's dungeon.\n"},
        GreetingCase{26, 51, "\nYou fall asleep only to find yourself in a transitional area.\n"},
        GreetingCase{11, 27,
                     "\nYou see someone left the door unlocked and make your way into these "
                     "parts (partner).\n"},
        GreetingCase{12, 7,
                     "\nYou commit felony breaking and entering with intent to commit murder in "
                     "meridel9's car/domicile.\n"},
        GreetingCase{15, 36, "\nYou go inside of the island from Lord of the Flies.\n"}));

}  // namespace
}  // namespace gloam
