#pragma once

#include <string>

#include "maze/Run.h"

// What a finished run must show, whatever its method, arrangement, puzzle options and solver,
// walked through the rooms' sides as the pictures draw them rather than through the arrangements
// the core carves with. Each is empty when all is well, else what is wrong.

// The maze: no red or tried cell left; every room open and reached from the route's start; the
// cells that are no room's nor a passage's wall; as many passages as a spanning tree has, or as
// many more as the loops opened, which are the share of dead ends asked give or take the last
// opening's second one. The route: one simple path of rooms and passages between the run's
// ends, none when a wall follower circled an island, and a shortest one where the maze has
// loops and the solver promises one. The ends where the options put them (corners, rooms given,
// two rooms of the outer wall, the farthest pair), doors opened beside them on the square board,
// and the statistics and the distances from the start saying what the maze shows.
std::string finishedMazeFault(const maze::Run& run);

// The same method, number, rooms and options made again on `fresh` as mazegen makes them, at once
// and with no history: the same cells, ends, loops, search and count of steps.
std::string freshRunFault(const maze::Run& run, maze::Run& fresh);
