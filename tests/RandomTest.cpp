#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "maze/Mersenne.h"
#include "maze/Random.h"

namespace {

std::vector<int32_t> draws(maze::Random& r, int count, int32_t n = 1000000) {
  std::vector<int32_t> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) out.push_back(r.next(n));
  return out;
}

TEST(RandomTest, DrawsStayInRangeAndCoverIt) {
  maze::Random r;
  r.pin(7);
  EXPECT_EQ(r.next(0), 0);
  EXPECT_EQ(r.next(-3), 0);
  EXPECT_EQ(r.next(1), 0);
  std::vector<int> hits(5);
  for (int i = 0; i < 5000; ++i) {
    const int32_t v = r.next(5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    ++hits[v];
  }
  for (int h : hits) EXPECT_NEAR(h, 1000, 150);
}

TEST(RandomTest, APinnedSeedRepeatsIncludingItsReseeds) {
  maze::Random a;
  maze::Random b;
  a.pin(42);
  b.pin(42);
  EXPECT_EQ(draws(a, 20), draws(b, 20));
  a.randomize();
  b.randomize();
  const auto afterA = draws(a, 20);
  EXPECT_EQ(afterA, draws(b, 20));
  a.pin(42);
  EXPECT_NE(draws(a, 20), afterA) << "a re-seed starts a different sequence";
}

// The sequence for a seed is part of every recorded maze; it must not depend on the library.
TEST(RandomTest, SequenceForAFixedSeedIsStable) {
  maze::Random r;
  r.pin(1);
  EXPECT_EQ(draws(r, 8, 4), (std::vector<int32_t>{2, 2, 1, 2, 2, 2, 0, 2}));
}

TEST(RandomTest, EngineMatchesTheStandardMersenneTwister) {
  for (uint32_t seed : {0u, 1u, 5489u, 0xFFFFFFFFu}) {
    std::seed_seq a{seed, seed ^ 0x9E3779B9u};
    std::seed_seq b{seed, seed ^ 0x9E3779B9u};
    maze::Mersenne ours;
    ours.seed(a);
    std::mt19937 standard(b);
    for (int i = 0; i < 2000; ++i)
      ASSERT_EQ(ours(), standard()) << "seed " << seed << " draw " << i;
  }
}

TEST(RandomTest, QuickReseedsGiveDifferentSequences) {
  maze::Random r;
  r.randomize();
  const auto first = draws(r, 16);
  r.randomize();
  EXPECT_NE(draws(r, 16), first);
  maze::Random other;
  EXPECT_NE(draws(other, 16), first);
}

// The window's dialog and mazegen read typed numbers here, as UTF-8 bytes: what the window's own
// tests type (MazeNumberInputTest) reads the same, and bytes that are not UTF-8 are no number.
TEST(MazeNumberTest, ReadsTypedUtf8AsTheWindowDoes) {
  using maze::NumberProblem;
  struct TCase {
    const char* typed;
    std::optional<uint64_t> number;
    NumberProblem problem;
  };
  const TCase cases[] = {
      {"１２３", 123, NumberProblem::None},
      {"\u00A0\u2003０４２\u3000\n", 42,
       NumberProblem::None},  // no-break, em and full-width spaces
      {"\u3000", {}, NumberProblem::Empty},
      {"12\u200B3", {}, NumberProblem::NotDigits},  // a zero-width space is no space
      {"\xEF\xBC", {}, NumberProblem::NotDigits},   // a full-width digit cut short
      {"\xEF\xBC\x91\xFF", {}, NumberProblem::NotDigits},
      {"1\xC0", {}, NumberProblem::NotDigits},
      {"９９９９９９９９９９", 9999999999, NumberProblem::None},
      {"１００００００００００", {}, NumberProblem::TooLarge},
      {"1000000000000000000000a", {}, NumberProblem::NotDigits},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const maze::NumberReading read = maze::readMazeNumber(c.typed);
    EXPECT_EQ(read.number, c.number);
    EXPECT_EQ(read.problem, c.problem);
  }
}

}  // namespace
