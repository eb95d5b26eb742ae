#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace maze {

// Disjoint sets of the numbers 0 .. n-1 in one int each: a member holds its parent, a root minus
// the size of its set. Path halving and union by size keep every find close to constant time.
class DisjointSets {
 public:
  void reset(int32_t n) { parent_.assign(static_cast<size_t>(n), -1); }
  int32_t find(int32_t x) {
    while (parent_[x] >= 0) {
      const int32_t p = parent_[x];
      if (parent_[p] < 0) return p;
      parent_[x] = parent_[p];
      x = parent_[p];
    }
    return x;
  }
  // Joins the sets of two roots; the smaller goes under the larger.
  void uniteRoots(int32_t a, int32_t b) {
    if (parent_[a] > parent_[b]) std::swap(a, b);
    parent_[a] += parent_[b];
    parent_[b] = a;
  }
  int32_t size(int32_t root) const { return -parent_[root]; }
  // Puts x under the root (x a fresh singleton): how a set is laid out directly.
  void attach(int32_t x, int32_t root) {
    parent_[x] = root;
    --parent_[root];
  }
  // The same where join says so, else nothing; without a branch, for sets laid out at random.
  void attachIf(bool join, int32_t x, int32_t root) {
    parent_[x] = join ? root : parent_[x];
    parent_[join ? root : x] -= join;
  }

 private:
  std::vector<int32_t> parent_;
};

}  // namespace maze
