#pragma once

// Test doubles for the platform seams: chosen draws, chosen clock counts, recorded cues, a
// scripted console and a counted pause.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/pause.hpp"
#include "records/random.hpp"

namespace gloam::testing {

// Each routine's generators return the values scripted for that routine, in order, checked to
// lie in the range asked for. An unscripted or exhausted routine falls back to a fixed seed.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t fallbackSeed = 1) : fallback_(fallbackSeed) {}

  ScriptedRandom& script(Routine routine, std::vector<int> values) {
    auto& queue = queues_[routine];
    queue.insert(queue.end(), values.begin(), values.end());
    return *this;
  }
  std::size_t remaining(Routine routine) const {
    auto it = queues_.find(routine);
    return it == queues_.end() ? 0 : it->second.size();
  }
  int opened(Routine routine) const {
    auto it = opened_.find(routine);
    return it == opened_.end() ? 0 : it->second;
  }

  std::unique_ptr<Rng> open(Routine routine) override {
    ++opened_[routine];
    return std::make_unique<Scripted>(queues_[routine], fallback_.open(routine));
  }

 private:
  class Scripted final : public Rng {
   public:
    Scripted(std::deque<int>& queue, std::unique_ptr<Rng> fallback)
        : queue_(queue), fallback_(std::move(fallback)) {}
    int uniform(int low, int high) override {
      if (queue_.empty()) return fallback_->uniform(low, high);
      int v = queue_.front();
      queue_.pop_front();
      EXPECT_TRUE(v >= low && v <= high)
          << "scripted draw " << v << " outside " << low << ".." << high;
      return v < low || v > high ? low : v;
    }
    std::uint32_t below(std::uint32_t bound) override {
      if (queue_.empty()) return fallback_->below(bound);
      int v = queue_.front();
      queue_.pop_front();
      EXPECT_TRUE(v >= 0 && static_cast<std::uint32_t>(v) < bound)
          << "scripted draw " << v << " outside 0.." << bound - 1;
      return v < 0 || static_cast<std::uint32_t>(v) >= bound ? 0 : static_cast<std::uint32_t>(v);
    }

   private:
    std::deque<int>& queue_;
    std::unique_ptr<Rng> fallback_;
  };

  std::map<Routine, std::deque<int>> queues_;
  std::map<Routine, int> opened_;
  SeededRandomSource fallback_;
};

// Returns the chosen counts in order, then repeats the last one.
class ScriptedClock final : public Clock {
 public:
  explicit ScriptedClock(std::vector<std::int64_t> counts = {0})
      : counts_(counts.begin(), counts.end()) {}
  void push(std::int64_t count) { counts_.push_back(count); }
  int reads = 0;
  std::int64_t nowNanos() override {
    ++reads;
    if (counts_.empty()) return last_;
    last_ = counts_.front();
    counts_.pop_front();
    return last_;
  }

 private:
  std::deque<std::int64_t> counts_;
  std::int64_t last_ = 0;
};

struct CueEvent {
  std::string path;  // "stop" for a stop
  CueMode mode;
  std::size_t offset;  // how much output had been written when the cue sounded
  bool operator==(const CueEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const CueEvent& e) {
  return os << "{" << e.path << ", " << (e.mode == CueMode::Sync ? "sync" : "async") << ", @"
            << e.offset << "}";
}

// The path a cue is played by, as the recording player logs it.
inline std::string pathOf(Cue cue) {
  return std::string(cuePath(cue));
}

// Logs every cue with its mode and its place in the output.
class RecordingCuePlayer final : public CuePlayer {
 public:
  explicit RecordingCuePlayer(const std::ostringstream* output = nullptr) : output_(output) {}
  void play(std::string_view path, CueMode mode) override {
    events.push_back({std::string(path), mode, where()});
  }
  void stop() override { events.push_back({"stop", CueMode::Async, where()}); }
  std::vector<std::string> paths() const {
    std::vector<std::string> result;
    for (const auto& e : events) result.push_back(e.path);
    return result;
  }

  std::vector<CueEvent> events;

 private:
  std::size_t where() const { return output_ == nullptr ? 0 : output_->str().size(); }
  const std::ostringstream* output_;
};

class CountingPause final : public ConsolePause {
 public:
  void pause() override { ++count; }
  int count = 0;
};

// Runs game code against a scripted console, chosen draws and clock counts, recording cues.
class Harness {
 public:
  explicit Harness(const std::string& input = "")
      : in(input),
        cues(&output),
        console{in, output},
        useConsole(console),
        useRandom(random),
        useClock(clock),
        useCues(cues),
        usePause(pause) {}

  std::string text() const { return output.str(); }
  void clearText() { output.str(""); }

  std::istringstream in;
  std::ostringstream output;
  ScriptedRandom random;
  ScriptedClock clock;
  RecordingCuePlayer cues;
  CountingPause pause;

 private:
  Console console;
  Use<Console> useConsole;
  Use<RandomSource> useRandom;
  Use<Clock> useClock;
  Use<CuePlayer> useCues;
  Use<ConsolePause> usePause;
};

}  // namespace gloam::testing
