#include "main/recording.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace gloam {
namespace {

const std::string kHead = "gloam-recording 1 1.0.0\nseed 42\n";

TEST(RecordingFormat, EveryByteOfAnAnswerComesBackAndEveryLineIsPlainText) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::vector<std::string> answers = {"",
                                            "Ann",
                                            "\\x41",
                                            all.substr(0, 64),
                                            all.substr(64, 64),
                                            all.substr(128, 64),
                                            all.substr(192, 64),
                                            std::string(64, '\x01')};
  std::string file = recordingHead("1.0.0", 18446744073709551615ULL);
  for (const std::string& answer : answers) {
    const std::string line = answerLine(answer);
    EXPECT_LE(line.size() - 1, kLongestAnswerLine);
    for (char c : line.substr(0, line.size() - 1)) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "raw control byte in " << line;
    }
    file += line;
  }
  auto parsed = parseRecording(file);
  ASSERT_EQ(parsed.index(), 0u) << std::get<1>(parsed).text;
  const Recording& recording = std::get<0>(parsed);
  EXPECT_EQ(recording.version, "1.0.0");
  EXPECT_EQ(recording.seed, 18446744073709551615ULL);
  EXPECT_EQ(recording.answers, answers);
  EXPECT_EQ(recording.wholeLength, file.size());
}

TEST(RecordingFormat, ACutOffLastLineIsDroppedAndCarriageReturnsAreForgiven) {
  struct Case {
    std::string tail;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"Ann\n30\n3", {"Ann", "30"}},
      {"Ann\n\\", {"Ann"}},
      {"Ann\n\\x", {"Ann"}},
      {"Ann\n\\x0", {"Ann"}},
      {"Ann\r\n30\r\n", {"Ann", "30"}},
  };
  for (const Case& c : cases) {
    const std::string file = kHead + c.tail;
    auto parsed = parseRecording(file);
    ASSERT_EQ(parsed.index(), 0u) << c.tail << ": " << std::get<1>(parsed).text;
    EXPECT_EQ(std::get<0>(parsed).answers, c.answers) << c.tail;
    EXPECT_EQ(std::get<0>(parsed).wholeLength, file.rfind('\n') + 1) << c.tail;
  }
}

TEST(RecordingFormat, AFileThatIsNotARecordingIsNamedForWhatIsWrong) {
  struct Case {
    std::string bytes;
    std::string problem;
  };
  const std::string tooLong(kLongestAnswerLine + 1, 'a');
  const Case cases[] = {
      {"", "is empty"},
      {"hello\n", "is not a gloam recording (its first line is wrong)"},
      {std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\n",
                   10),
       "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording\nseed 1\n", "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 1\nseed 1\n", "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 1 a\x01\nseed 1\n", "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 1\x01 1.0\nseed 1\n", "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 1234567890 1.0\nseed 1\n",
       "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 2 9.0\nseed 1\n",
       "is a recording of format 2, and this game reads format 1"},
      {"gloam-recording 1 1.0.0\n", "has no seed line"},
      {"gloam-recording 1 1.0.0\nseed 4", "has no seed line"},
      {"gloam-recording 1 1.0.0", "has no seed line"},
      {"gloam-recording 1 1.0.0\nAnn\n",
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {"gloam-recording 1 1.0.0\nseed -1\n",
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {"gloam-recording 1 1.0.0\nseed 18446744073709551616\n",
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {kHead + "Ann\n" + tooLong + "\n",
       "line 4 is longer than any answer can be (257 bytes, at most 256)"},
      {kHead + "Ann\n" + tooLong,
       "line 4 is longer than any answer can be (257 bytes, at most 256)"},
      {kHead + "Ann\n3\x01\x02\n", "line 4 holds a control character, which no answer does"},
      {kHead + std::string("\0\0\0\n", 4),
       "line 3 holds a control character, which no answer does"},
      {kHead + "1\n\x01", "line 4 holds a control character, which no answer does"},
      {kHead + "\\n\n", "line 3 holds an escape other than \\\\ and \\xNN"},
      {kHead + "\\x4G\n", "line 3 holds an escape other than \\\\ and \\xNN"},
      {kHead + "\\x4\n", "line 3 holds an escape other than \\\\ and \\xNN"},
      {kHead + "ok\n\\xZ", "line 4 holds an escape other than \\\\ and \\xNN"},
  };
  for (const Case& c : cases) {
    auto parsed = parseRecording(c.bytes);
    ASSERT_EQ(parsed.index(), 1u) << c.bytes;
    EXPECT_EQ(std::get<1>(parsed).text, c.problem) << c.bytes;
  }
}

}  // namespace
}  // namespace gloam
