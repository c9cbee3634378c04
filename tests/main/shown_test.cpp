#include "main/shown.hpp"

#include <gtest/gtest.h>

#include <string>

namespace gloam {
namespace {

TEST(Shown, ANameStaysOneLineOfTextWhateverItsBytes) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"run.rec", "'run.rec'"},
      {"", "''"},
      {"two\nlines", "'two?lines'"},
      {"\x1b]0;title\x07", "'?]0;title?'"},
      {"del\x7f", "'del?'"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", "'caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2'"},
      {"c1 \xc2\x9b"
       "31m",
       "'c1 ?31m'"},                   // CSI as a C1 control
      {"\xc2\xa0", "'\xc2\xa0'"},      // the first character past C1
      {"lone \x9b", "'lone ?'"},       // a continuation byte alone
      {"cut \xe2\x82", "'cut \?\?'"},  // a character cut short
      {"overlong \xc0\xaf", "'overlong \?\?'"},
      {"surrogate \xed\xa0\x80", "'surrogate \?\?\?'"},
      {"past the last \xf4\x90\x80\x80", "'past the last \?\?\?\?'"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace gloam
