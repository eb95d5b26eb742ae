// The table of ways to solve a maze.
#include <algorithm>
#include <vector>

#include "maze/SearchOn.h"
#include "maze/Text.h"

namespace maze {

// What the explanation beside the board says of each, in its own file.
extern const Explanation kDepthFirstExplanation;
extern const Explanation kBreadthFirstExplanation;
extern const Explanation kAStarExplanation;
extern const Explanation kLeftHandExplanation;
extern const Explanation kRightHandExplanation;
extern const Explanation kDeadEndFillingExplanation;
extern const Explanation kTremauxExplanation;

namespace {

constexpr SolverKind kSolvers[] = {
    {"depth-first", MAZE_TEXT("深さ優先探索"), "depth-first search", makeDepthFirst,
     &kDepthFirstExplanation},
    {"breadth-first", MAZE_TEXT("幅優先探索"), "breadth-first search", makeBreadthFirst,
     &kBreadthFirstExplanation},
    {"a-star", MAZE_TEXT("A*探索"), "A* search", makeAStar, &kAStarExplanation},
    {"left-hand", MAZE_TEXT("左手法"), "left-hand wall follower", makeLeftHand,
     &kLeftHandExplanation},
    {"right-hand", MAZE_TEXT("右手法"), "right-hand wall follower", makeRightHand,
     &kRightHandExplanation},
    {"dead-end-filling", MAZE_TEXT("行き止まり埋め"), "dead-end filling", makeDeadEndFilling,
     &kDeadEndFillingExplanation},
    {"tremaux", MAZE_TEXT("トレモー法"), "Trémaux's algorithm", makeTremaux, &kTremauxExplanation},
};

bool isOpen(Cell c) { return c != Cell::Wall && c != Cell::Growing; }

// Where a route may run: every room of an arrangement; on the square board's cells, all but the
// outermost ring.
struct Anywhere {
  template <class Room>
  bool operator()(Room) const {
    return true;
  }
};

template <Arrangement R, class Inside = Anywhere>
int64_t shortestOn(const R& rooms, Point startCell, Point goalCell, Inside inside = {}) {
  const auto start = rooms.roomOf(startCell);
  const auto goal = rooms.roomOf(goalCell);
  if (!rooms.exists(start) || !rooms.exists(goal) || !isOpen(rooms.room(start))) return 0;
  std::vector<int32_t> steps(static_cast<size_t>(rooms.count()), -1);
  std::vector<int32_t> queue{rooms.index(start)};
  steps[static_cast<size_t>(queue.front())] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {
    const auto at = rooms.roomAt(queue[head]);
    if (at == goal) return steps[static_cast<size_t>(queue[head])] + 1;
    for (int d = 0; d < rooms.directions(); ++d) {
      const auto to = rooms.neighbour(at, d);
      if (!rooms.exists(to) || !inside(to) || !isOpen(rooms.passage(at, d)) ||
          !isOpen(rooms.room(to)))
        continue;
      int32_t& seen = steps[static_cast<size_t>(rooms.index(to))];
      if (seen >= 0) continue;
      seen = steps[static_cast<size_t>(queue[head])] + 1;
      queue.push_back(rooms.index(to));
    }
  }
  return 0;
}

}  // namespace

std::span<const SolverKind> solvers() { return kSolvers; }

const SolverKind* solverNamed(std::string_view name) {
  const auto* found =
      std::find_if(std::begin(kSolvers), std::end(kSolvers),
                   [&](const SolverKind& k) { return name == k.id || name == k.name; });
  return found == std::end(kSolvers) ? nullptr : found;
}

int64_t shortestRoute(const Grid& grid, const Layout& layout, Point start, Point goal) {
  // The cells are only read; SquareCells takes a grid it could write.
  if (layout.shape() == Shape::Square) {
    const auto inside = [&grid](Point p) {
      return p.x > 0 && p.y > 0 && p.x < grid.cols() - 1 && p.y < grid.rows() - 1;
    };
    return shortestOn(SquareCells(const_cast<Grid&>(grid)), start, goal, inside);  // NOLINT
  }

  return withRooms(grid, layout, [&](const auto& rooms) { return shortestOn(rooms, start, goal); });
}

}  // namespace maze
