#include "maze/Hardest.h"

#include <optional>

#include "maze/Compare.h"
#include "maze/Run.h"
#include "maze/Stats.h"

namespace maze {

HardestMaze findHardest(const HardestRequest& request, const std::atomic<bool>& cancel,
                        const HardestProgress& progress) {
  HardestMaze best;
  if (!request.method || request.count <= 0) return best;
  Run run;
  run.setPuzzle(request.puzzle);
  for (int32_t k = 0; k < request.count; ++k) {
    // Small mazes end before their run looks at cancel: it is looked at between them too.
    if (cancel.load(std::memory_order_relaxed)) return HardestMaze{};
    const uint64_t number = request.first + static_cast<uint64_t>(k);
    const std::optional<Statistics> s =
        compareOne(run, *request.method, request.layout, number, cancel);
    if (!s) return HardestMaze{};
    ++best.tried;
    if (s->route > 0 && (!best.complete || s->route > best.route ||
                         (s->route == best.route && s->deadEnds < best.deadEnds))) {
      best.complete = true;
      best.number = number;
      best.route = s->route;
      best.deadEnds = s->deadEnds;
    }
    if (progress) progress(k + 1, request.count);
  }
  return best;
}

}  // namespace maze
