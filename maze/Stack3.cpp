#include "maze/Stack3.h"

#include <cstdlib>
#include <limits>

#include "maze/Random.h"

Stack3::Stack3() {
  items = static_cast<TStackEntry*>(std::malloc(sizeof(TStackEntry) * kBlock));
  capacity = items ? kBlock : 0;
}

Stack3::Stack3(TRandom& reseed) : Stack3() { reseed.randomize(); }

Stack3::~Stack3() { std::free(items); }

void Stack3::push(int32_t x, int32_t y, int32_t dir, int32_t back) {
  if (count >= capacity) {
    if (capacity > std::numeric_limits<int32_t>::max() - kBlock) return;
    const int32_t grown = capacity + kBlock;
    auto* moved = static_cast<TStackEntry*>(
        std::realloc(items, sizeof(TStackEntry) * static_cast<size_t>(grown)));
    if (!moved) return;
    items = moved;
    capacity = grown;
  }
  items[count++] = {x, y, dir, back};
}

bool Stack3::pop(int32_t& x, int32_t& y, int32_t& dir, int32_t& back) {
  if (count <= 0) return false;
  const TStackEntry& top = items[--count];
  x = top.x;
  y = top.y;
  dir = top.dir;
  back = top.back;
  return true;
}
