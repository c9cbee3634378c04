/*
 * Checks the recording format: answerLine's escaping, parseRecording on whole files and the exact
 * text of each problem, the head recordingHead writes and the reading of first-format heads. It
 * also checks that a RecordingReader fed bytes in pieces refuses input that can never become a
 * recording without reading much further.
 */
#include "main/recording.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace gloam {
namespace {

// A second-format head with rules 1 and seed 42, used to build files that differ only in their
// answers.
const std::string kHead = "gloam-recording 2 1.0.0 rules 1\nseed 42\n";

TEST(RecordingFormat, EveryByteOfAnAnswerComesBackAndEveryLineIsPlainText) {
  std::string all;
  // All 256 byte values, split below into four answers of 64 bytes each.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::vector<std::string> answers = {"",
                                            "Ann",
                                            "\\x41",
                                            all.substr(0, 64),
                                            all.substr(64, 64),
                                            all.substr(128, 64),
                                            all.substr(192, 64),
                                            std::string(64, '\x01')};
  // The largest seed, 2 to the 64th minus 1, must survive the round trip.
  std::string file = recordingHead("1.0.0", 18446744073709551615ULL);
  for (const std::string& answer : answers) {
    const std::string line = answerLine(answer);
    // The newline is left out of the length check and of the byte check below.
    EXPECT_LE(line.size() - 1, kLongestAnswerLine);
    for (char c : line.substr(0, line.size() - 1)) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "raw control byte in " << line;
    }
    file += line;
  }
  const Result<Recording> parsed = parseRecording(file);
  ASSERT_TRUE(parsed) << parsed.problem().text;
  const Recording& recording = parsed.value();
  EXPECT_EQ(recording.version, "1.0.0");
  EXPECT_EQ(recording.seed, 18446744073709551615ULL);
  EXPECT_EQ(recording.answers, answers);
  // wholeLength counts every byte, since every line ends in a newline.
  EXPECT_EQ(recording.wholeLength, file.size());
}

TEST(RecordingFormat, ACutOffLastLineIsDroppedAndCarriageReturnsAreForgiven) {
  struct Case {
    std::string tail;
    std::vector<std::string> answers;
  };
  // A line without a newline is dropped even when it is a half-written escape like "\\x0";
  // carriage returns before newlines are removed from answers.
  const Case cases[] = {
      {"Ann\n30\n3", {"Ann", "30"}},
      {"Ann\n\\", {"Ann"}},
      {"Ann\n\\x", {"Ann"}},
      {"Ann\n\\x0", {"Ann"}},
      {"Ann\r\n30\r\n", {"Ann", "30"}},
  };
  for (const Case& c : cases) {
    const std::string file = kHead + c.tail;
    const Result<Recording> parsed = parseRecording(file);
    ASSERT_TRUE(parsed) << c.tail << ": " << parsed.problem().text;
    EXPECT_EQ(parsed->answers, c.answers) << c.tail;
    // wholeLength ends after the last newline: for "Ann\n30\n3" it stops after "30\n".
    EXPECT_EQ(parsed->wholeLength, file.rfind('\n') + 1) << c.tail;
  }
}

TEST(RecordingFormat, AFileThatIsNotARecordingIsNamedForWhatIsWrong) {
  struct Case {
    std::string bytes;
    std::string problem;
  };
  const std::string tooLong(kLongestAnswerLine + 1, 'a');
  // Leading zeros, a second-format head without rules and a wrong keyword are all first-line
  // problems; a rules number other than 1 names the version that can play it.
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
      {"gloam-recording 3 9.0\nseed 1\n",
       "is a recording of format 3, and this game reads formats 1 and 2"},
      {"gloam-recording 01 1.0.0\nseed 1\n", "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 2 1.0.0\nseed 1\n", "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 2 1.0.0 rules 01\nseed 1\n",
       "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 2 1.0.0 laws 1\nseed 1\n",
       "is not a gloam recording (its first line is wrong)"},
      {"gloam-recording 2 1.1.0 rules 2\nseed 1\n",
       "was made by gloam 1.1.0 under rules 2, and this game plays rules 1: play it with gloam "
       "1.1.0"},
      {"gloam-recording 2 0.9 rules 0\nseed 1\n",
       "was made by gloam 0.9 under rules 0, and this game plays rules 1: play it with gloam 0.9"},
      {"gloam-recording 1 1.0.0\n", "has no seed line"},
      {"gloam-recording 1 1.0.0\nseed 4", "line 2 has no line break at its end"},
      {"gloam-recording 1 1.0.0", "has no seed line"},
      {"gloam-recording 1 1.0.0\nAnn\n",
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {"gloam-recording 1 1.0.0\nseed -1\n",
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {"gloam-recording 1 1.0.0\nseed 18446744073709551616\n",
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {kHead + "Ann\n" + tooLong + "\n",
       "line 4 is longer than any answer can be (more than 256 bytes)"},
      {kHead + "Ann\n" + tooLong, "line 4 is longer than any answer can be (more than 256 bytes)"},
      {kHead + "Ann\n" + tooLong + "\r\n",
       "line 4 is longer than any answer can be (more than 256 bytes)"},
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
    const Result<Recording> parsed = parseRecording(c.bytes);
    ASSERT_FALSE(parsed) << c.bytes;
    EXPECT_EQ(parsed.problem().text, c.problem) << c.bytes;
  }
}

TEST(RecordingFormat, AHeadCarriesTheRulesAndAFirstFormatFileIsReadUnderRulesOne) {
  EXPECT_EQ(recordingHead("1.0.0", 7), "gloam-recording 2 1.0.0 rules 1\nseed 7\n");
  const Result<Recording> old = parseRecording("gloam-recording 1 1.0.0\nseed 7\nAnn\n");
  ASSERT_TRUE(old) << old.problem().text;
  EXPECT_EQ(old->rules, 1);
  EXPECT_EQ(old->version, "1.0.0");
  EXPECT_EQ(old->answers, std::vector<std::string>{"Ann"});
}

// Bytes handed to the reader in pieces until it refuses them; how many it took.
std::size_t takenUntilRefused(RecordingReader& reader, std::string_view piece, std::size_t most) {
  // taken counts the refused piece too, so it can pass the point of refusal by up to one piece.
  std::size_t taken = 0;
  // most bounds the loop for a reader that never refuses.
  while (taken < most) {
    taken += piece.size();
    if (!reader.take(piece)) break;
  }
  return taken;
}

TEST(RecordingFormat, AFileThatNeverEndsIsRefusedWithoutReadingOn) {
  struct Case {
    const char* name;
    std::string head;
    std::string piece;  // repeated for ever
    std::size_t mostTaken;
    std::string problem;
  };
  // mostTaken of 512 means the first piece is refused; for answers for ever the refusal must come
  // by the first piece past kLargestRecording.
  const Case cases[] = {
      {"zeros", "", std::string(512, '\0'), 512,
       "is not a gloam recording (its first line is wrong)"},
      {"a seed that never ends", "gloam-recording 1 1.0.0\nseed ", std::string(512, '7'), 512,
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {"an endless answer", kHead, std::string(512, 'y'), 512,
       "line 3 is longer than any answer can be (more than 256 bytes)"},
      {"answers for ever", kHead, "1\n2\n3\n4\n", kLargestRecording + 8,
       "is larger than any recording can be (more than 1 MiB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingReader reader;
    // The head is taken before the endless pieces, and taking it alone is not a refusal.
    ASSERT_TRUE(reader.take(c.head));
    EXPECT_LE(takenUntilRefused(reader, c.piece, 2 * kLargestRecording), c.mostTaken);
    // finish is where the refusal's problem text is read.
    const Result<Recording> refused = reader.finish();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.problem().text, c.problem);
  }
}

}  // namespace
}  // namespace gloam
