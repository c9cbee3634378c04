#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "support/run_exe.hpp"

// Runs the real executable on generated input streams: sensible answers mixed with everything a
// person or a wrong file can type. Every run must end by itself with status 0, write nothing on
// standard error (no sanitizer report) and bounded output. GLOAM_SOAK_SECONDS sets how long to go
// on (30 by default) and GLOAM_SOAK_SEED the first seed, for longer runs by hand.

namespace gloam {
namespace {

using testing::ExeOptions;
using testing::runExe;

double envNumber(const char* name, double fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtod(value, nullptr) : fallback;
}

class InputMaker {
 public:
  explicit InputMaker(std::uint32_t seed) : pick_(seed) {}

  std::string make() {
    std::string input;
    if (between(0, 9) < 9) input += setUp();
    const int pieces = between(1, 1500);
    for (int i = 0; i < pieces; ++i) input += piece();
    // Cut anywhere, even inside a number or a line.
    if (between(0, 1) == 0)
      input.resize(static_cast<std::size_t>(between(0, static_cast<int>(input.size()))));
    return input;
  }

 private:
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(pick_); }

  std::string digits(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + between(0, 9));
    return s;
  }

  // Set-up answers, sometimes wrong first, always followed by a right one so that play begins.
  std::string setUp() {
    const char* names[] = {"Ann", "", "a very long name indeed", "D\xC3\xBC\xC3", "\t", "12"};
    std::string input = std::string(names[between(0, 5)]) + "\n";
    if (between(0, 2) == 0) input += std::to_string(between(-200, 1000)) + "\n";
    input += std::to_string(between(25, 150)) + "\n";
    if (between(0, 2) == 0) input += std::to_string(between(-5, 9)) + "\n";
    input += std::to_string(between(0, 3)) + "\n";
    return input + (between(0, 3) == 0 ? "I\n" : "") + "Y\n1\n";
  }

  std::string piece() {
    switch (between(0, 19)) {
      case 0:
        return std::to_string(between(-1000000000, 1000000000)) + "\n";  // out of range
      case 1: {
        const char* words[] = {"abc", "Y", "N", "I", "J", "help", "quit", "1a", "a1", "-", "+"};
        return std::string(words[between(0, 10)]) + "\n";
      }
      case 2:
        return (between(0, 1) == 0 ? "-" : "") + digits(between(20, 40)) + "\n";  // beyond 64 bits
      case 3: {  // a long line, now and then a very long one
        const int length = between(0, 9) == 0 ? between(10000, 200000) : between(100, 2000);
        std::string line(static_cast<std::size_t>(length), 'x');
        for (char& c : line) c = static_cast<char>(between(0, 3) == 0 ? '1' : between('a', 'z'));
        return line + "\n";
      }
      case 4:
        return std::string(static_cast<std::size_t>(between(1, 4)), '\0') +
               (between(0, 1) ? "1\n" : "");
      case 5:
        return std::to_string(between(1, 8)) + "\r\n";
      case 6:
        return std::to_string(between(1, 8)) + "\t" + std::to_string(between(1, 3)) + " \t";
      case 7: {  // binary noise
        std::string noise(static_cast<std::size_t>(between(1, 512)), '\0');
        for (char& c : noise) c = static_cast<char>(between(0, 255));
        return noise;
      }
      case 8:
        return "5\n1\n1\n1\n1\n";
      case 9:
        return "3\n" + std::to_string(between(-1, 20)) + " " + std::to_string(between(0, 3)) + "\n";
      case 10:
        return "6\n" + std::to_string(between(-2, 14)) + "\n";
      case 11:
        return "0000000000000000000000000" + std::to_string(between(1, 8)) + "\n";  // leading zeros
      default:
        return std::to_string(between(1, 8)) + "\n";
    }
  }

  std::mt19937 pick_;
};

TEST(Soak, GeneratedInputStreamsEndCleanly) {
  const double budget = envNumber("GLOAM_SOAK_SECONDS", 30.0);
  const auto firstSeed = static_cast<std::uint32_t>(envNumber("GLOAM_SOAK_SEED", 1.0));
  // What any input may produce at most: far above what a game prints per byte it reads.
  constexpr std::size_t kOutputBase = 1u << 20;
  constexpr std::size_t kOutputPerInputByte = 1000;

  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  int runs = 0;
  int failures = 0;
  std::size_t totalInput = 0;
  std::size_t totalOutput = 0;
  double longest = 0.0;
  double mostPerByte = 0.0;
  for (std::uint32_t seed = firstSeed; runs < 10 || elapsed() < budget; ++seed, ++runs) {
    const std::string input = InputMaker(seed).make();
    ExeOptions options;
    options.timeoutSeconds = 60.0;
    options.outputCap = kOutputBase + kOutputPerInputByte * input.size();
    auto run = runExe(input, options);
    const bool clean = run.status == 0 && !run.timedOut && !run.outputCapped && run.errors.empty();
    EXPECT_TRUE(clean) << "seed " << seed << ": status " << run.status << ", signal " << run.signal
                       << (run.timedOut ? ", timed out" : "")
                       << (run.outputCapped ? ", unbounded output" : "") << ", stderr:\n"
                       << run.errors.substr(0, 2000);
    failures += clean ? 0 : 1;
    totalInput += input.size();
    totalOutput += run.output.size();
    longest = std::max(longest, run.seconds);
    if (!input.empty()) {
      mostPerByte = std::max(
          mostPerByte, static_cast<double>(run.output.size()) / static_cast<double>(input.size()));
    }
  }
  std::cout << "soak: " << runs << " runs from seed " << firstSeed << ", " << totalInput
            << " bytes in, " << totalOutput << " bytes out, longest run " << longest
            << " s, most output per input byte " << mostPerByte << ", " << failures
            << " failures\n";
}

}  // namespace
}  // namespace gloam
