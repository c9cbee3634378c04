#include <gtest/gtest.h>

#include "records/records.hpp"

namespace gloam {
namespace {

TEST(Catalogue, Placeholder) {
  EXPECT_EQ(Item::createItem(1).name, "Fists");
}

}  // namespace
}  // namespace gloam
