#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace gloam {

// What went wrong, worded to follow the thing it is about (a file's name, an option).
struct Problem {
  std::string text;
  bool operator==(const Problem&) const = default;
};

// A value, or the problem that kept it from being had: the one shape of failure. `P` carries
// more than the text where a caller decides by the kind of problem.
// The value of a step that yields nothing but success.
struct Done {
  bool operator==(const Done&) const = default;
};

template <class T, class P = Problem>
class Result {
 public:
  // A step that yields nothing but success says so with `return {};`.
  Result() requires std::is_same_v<T, Done> : held_(std::in_place_index<0>) {}
  Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
  Result(P problem) : held_(std::in_place_index<1>, std::move(problem)) {}

  bool ok() const { return held_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() { return std::get<0>(held_); }
  const T& value() const { return std::get<0>(held_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const P& problem() const { return std::get<1>(held_); }

 private:
  std::variant<T, P> held_;
};

template <class P = Problem>
using Outcome = Result<Done, P>;

// How the program ends; the numbers are the documented exit statuses.
enum class ExitStatus : int {
  Played = 0,      // the game ran to its end, or to the end of its input
  CannotGoOn = 1,  // the game cannot go on (lost output, a recording in use or ended)
  Misuse = 2,      // a bad option or a bad file: nothing was played
};

constexpr int exitCode(ExitStatus status) {
  return static_cast<int>(status);
}

}  // namespace gloam
