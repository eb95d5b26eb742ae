#include "maze/History.h"

#include <algorithm>

namespace maze {

namespace {

template <class Container>
void release(Container& c) {
  Container().swap(c);
}

}  // namespace

void History::clear() {
  release(writes_);
  release(phases_);
  release(keys_);
  release(seen_);
  last_ = {};
  position_ = 0;
}

void History::begin(const RunState& before) {
  const size_t phase = phases_.size();
  recordingFrom_ = writes_.size();
  const auto high = static_cast<uint32_t>(recordingFrom_ >> 32);
  if (keys_.empty()) {
    keys_.push_back({phase, before, high});
  } else {
    const RunState& key = keys_.back().state;
    if (before.phase != key.phase || before.goal != key.goal || !cursorFits(before))
      keys_.push_back({phase, before, high});
  }
  const bool fits = cursorFits(before);
  phases_.push_back({static_cast<uint32_t>(recordingFrom_),
                     static_cast<uint16_t>(fits ? before.cursor.x : 0),
                     static_cast<uint16_t>(fits ? before.cursor.y : 0)});
}

void History::end(const Cell* cells, size_t cellCount, const RunState& after) {
  const size_t first = recordingFrom_;
  // A cell's first write holds its value from before the phase; later ones add nothing. Most
  // phases write two or three cells, which are compared directly; longer ones mark cells in bits.
  size_t kept = first;
  if (writes_.size() - first <= kFewWrites) {
    for (size_t i = first; i < writes_.size(); ++i) {
      bool again = false;
      for (size_t j = first; j < kept && !again; ++j) again = writes_[j].index == writes_[i].index;
      if (!again) writes_[kept++] = writes_[i];
    }
  } else {
    if (seen_.empty()) seen_.assign((cellCount + 63) / 64, 0);
    for (size_t i = first; i < writes_.size(); ++i) {
      const uint32_t index = writes_[i].index;
      uint64_t& word = seen_[index / 64];
      const uint64_t bit = uint64_t{1} << (index % 64);
      if (word & bit) continue;
      word |= bit;
      writes_[kept++] = writes_[i];
    }
    for (size_t i = first; i < kept; ++i) seen_[writes_[i].index / 64] = 0;
  }
  size_t changed = first;
  for (size_t i = first; i < kept; ++i) {
    Write w = writes_[i];
    w.after = cells[w.index];
    if (w.after != w.before) writes_[changed++] = w;
  }
  writes_.resize(changed);
  // A phase's net writes are fewer than 2^32, so the high half rises by at most one per phase.
  const auto high = static_cast<uint32_t>(writes_.size() >> 32);
  if (high != keys_.back().endHigh) {
    const size_t phase = phases_.size() - 1;
    if (keys_.back().phase != phase) keys_.push_back({phase, state(phase), high});
    keys_.back().endHigh = high;
  }
  phases_.back().end = static_cast<uint32_t>(writes_.size());
  last_ = after;
  position_ = phases_.size();
}

const History::Key& History::keyOf(size_t phase) const {
  // The last key at or before the phase; the first phase always has one.
  const auto later = std::upper_bound(keys_.begin(), keys_.end(), phase,
                                      [](size_t p, const Key& key) { return p < key.phase; });
  return *(later - 1);
}

RunState History::state(size_t phase) const {
  if (phase == phases_.size()) return last_;
  const Key& key = keyOf(phase);
  if (key.phase == phase) return key.state;
  RunState s = key.state;
  s.cursor = {phases_[phase].x, phases_[phase].y};
  return s;
}

size_t History::endOf(size_t phase) const {
  return (static_cast<size_t>(keyOf(phase).endHigh) << 32) | phases_[phase].end;
}

std::span<const History::Write> History::writesOf(size_t phase) const {
  const size_t from = phase == 0 ? 0 : endOf(phase - 1);
  return {writes_.data() + from, endOf(phase) - from};
}

size_t History::bytes() const {
  return writes_.capacity() * sizeof(Write) + phases_.size() * sizeof(PhaseRecord) +
         keys_.capacity() * sizeof(Key) + seen_.capacity() * sizeof(uint64_t);
}

}  // namespace maze
