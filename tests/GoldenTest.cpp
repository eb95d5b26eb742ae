// Recorded runs. A change that must keep the methods' behaviour (the same random draws, the same
// cells, the same number of phase calls) keeps these figures.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/Support.h"

namespace {

struct Golden {
  TMzMode start;
  int32_t cols, rows;
  uint64_t seed;
  int calls;
  uint64_t cells, bitmap;
};

class GoldenTest : public testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, RunMatchesItsRecording) {
  const Golden g = GetParam();
  auto maze = makeGrid(g.cols, g.rows, g.seed);
  const TRunCount run = runMethod(*maze, g.start);
  const int calls = run.starts + run.steps + run.solves;
  const uint64_t cellHash = hashCells(*maze);
  const uint64_t bitmapHash = hashBitmap(*maze);
  EXPECT_EQ(calls, g.calls);
  EXPECT_EQ(cellHash, g.cells);
  EXPECT_EQ(bitmapHash, g.bitmap);
  if (HasFailure())
    std::printf("    {%d, %d, %d, %llu, %d, 0x%016llXULL, 0x%016llXULL},\n",
                static_cast<int>(g.start), g.cols, g.rows, static_cast<unsigned long long>(g.seed),
                calls, static_cast<unsigned long long>(cellHash),
                static_cast<unsigned long long>(bitmapHash));
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, GoldenTest,
    testing::ValuesIn(std::vector<Golden>{
        {mmBouStart, 7, 7, 1, 6, 0x3B195DB25AA16626ULL, 0x17BDA58539FE943BULL},
        {mmBouStart, 59, 37, 2, 478, 0xC94FA54E63CD6D76ULL, 0x71CB4662BC8DF5B7ULL},
        {mmBouStart, 101, 61, 3, 1423, 0xA49F35D2EECB74B6ULL, 0x4A9EA5390B2507CBULL},
        {mmBouStart, 201, 121, 4, 5843, 0x30F6C6CBD479F0D6ULL, 0x9DA930124286B977ULL},
        {mmAnaStart, 7, 7, 1, 6, 0x6914F7B76B79E976ULL, 0x1024FFABBFB2F287ULL},
        {mmAnaStart, 59, 37, 2, 478, 0x98C437D5A2F0B496ULL, 0x724296DC4D1780EBULL},
        {mmAnaStart, 101, 61, 3, 1423, 0x67AC65F13101ADA6ULL, 0xE8E72DF99BC3CE4FULL},
        {mmAnaStart, 201, 121, 4, 5843, 0xDFC71785ED4A5866ULL, 0x3A56E91E3BB398AFULL},
        {mmKabeStart, 7, 7, 1, 6, 0x4B1E6A97A148BCE6ULL, 0x6234D9C9245B6857ULL},
        {mmKabeStart, 59, 37, 2, 579, 0x3C42EB1800E2CD36ULL, 0xF8AEBA500F4E07ABULL},
        {mmKabeStart, 101, 61, 3, 1599, 0xD6682B36BE58EE56ULL, 0x52D0275DD2B4B5EBULL},
        {mmKabeStart, 201, 121, 4, 8419, 0x3E4165E497B53DF6ULL, 0xE247A1FD27DA4FEBULL},
    }));

}  // namespace
