#pragma once

#include <string>
#include <variant>

#include "main/options.hpp"

namespace gloam::testing {

// The line a refused command line gives, for a table of cases.
inline Problem refused(const std::string& problem) {
  return {"gloam: " + problem + " (see gloam --help)"};
}

// What a case expects, written as briefly as a table wants it.
using Expected = std::variant<Options, Request, Problem>;

inline CommandLine asLine(const Expected& expected) {
  if (const auto* problem = std::get_if<Problem>(&expected)) return *problem;
  if (const auto* request = std::get_if<Request>(&expected)) return Invocation{*request};
  return Invocation{std::get<Options>(expected)};
}

}  // namespace gloam::testing
