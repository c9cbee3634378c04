#include "narration/look_around.hpp"

#include <algorithm>
#include <memory>

#include "records/random.hpp"

namespace gloam {

void mixLookAround(int count, std::vector<std::string>& out) {
  // Opened before anything else, even when nothing is drawn: seeded games count on each opening.
  std::unique_ptr<Rng> rng = openRng(Routine::LookAround);
  if (count > kLookAroundRows) return;
  std::vector<std::string> rows(lookaroundstring.begin(), lookaroundstring.end());
  shuffle(*rng, rows);
  // A list shorter than the count gets only what fits.
  const auto dealt = std::min(static_cast<std::size_t>(std::max(count, 0)), out.size());
  std::copy_n(rows.begin(), dealt, out.begin());
}

}  // namespace gloam
