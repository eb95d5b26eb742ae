#pragma once

#include <cstdint>

class TRandom;

struct TStackEntry {
  int32_t x;
  int32_t y;
  int32_t dir;
  int32_t back;
};

// The solver's trail: a stack of four-integer entries that grows 1000 entries at a time.
class Stack3 {
 public:
  static constexpr int32_t kBlock = 1000;

  Stack3();
  // Also re-seeds the program's random sequence, as every solve does.
  explicit Stack3(TRandom& reseed);
  Stack3(const Stack3&) = delete;
  Stack3& operator=(const Stack3&) = delete;
  ~Stack3();

  // Drops the entry, and changes nothing, only when no memory can be had for it.
  void push(int32_t x, int32_t y, int32_t dir, int32_t back);
  // False, with the outputs untouched, when the stack is empty.
  bool pop(int32_t& x, int32_t& y, int32_t& dir, int32_t& back);

  int32_t capacity = 0;
  int32_t count = 0;
  TStackEntry* items = nullptr;
};
