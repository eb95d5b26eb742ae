// Recorded runs. A change that must keep the methods' behaviour (the same random draws, the same
// cells, the same number of steps) keeps these figures.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/Support.h"

namespace {

struct Golden {
  const char* method;
  int32_t cols, rows;
  uint64_t seed;
  int calls;
  uint64_t cells, bitmap;
};

class GoldenTest : public testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, RunMatchesItsRecording) {
  const Golden g = GetParam();
  auto painted = paintedGrid(g.cols, g.rows);
  painted->start(*maze::methodNamed(g.method), g.seed);
  const auto calls = static_cast<int>(1 + runOut(*painted));
  const uint64_t cellHash = hashCells(painted->run.grid());
  const uint64_t bitmapHash = hashBitmap(painted->painter.picture());
  EXPECT_EQ(calls, g.calls);
  EXPECT_EQ(cellHash, g.cells);
  EXPECT_EQ(bitmapHash, g.bitmap);
  if (HasFailure())
    std::printf("    {\"%s\", %d, %d, %llu, %d, 0x%016llXULL, 0x%016llXULL},\n", g.method, g.cols,
                g.rows, static_cast<unsigned long long>(g.seed), calls,
                static_cast<unsigned long long>(cellHash),
                static_cast<unsigned long long>(bitmapHash));
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, GoldenTest,
    testing::ValuesIn(std::vector<Golden>{
        {"bou", 7, 7, 1, 6, 0x3B195DB25AA16626ULL, 0x17BDA58539FE943BULL},
        {"bou", 59, 37, 2, 478, 0xC94FA54E63CD6D76ULL, 0x71CB4662BC8DF5B7ULL},
        {"bou", 101, 61, 3, 1423, 0xA49F35D2EECB74B6ULL, 0x4A9EA5390B2507CBULL},
        {"bou", 201, 121, 4, 5843, 0x30F6C6CBD479F0D6ULL, 0x9DA930124286B977ULL},
        {"ana", 7, 7, 1, 6, 0x6914F7B76B79E976ULL, 0x1024FFABBFB2F287ULL},
        {"ana", 59, 37, 2, 478, 0x98C437D5A2F0B496ULL, 0x724296DC4D1780EBULL},
        {"ana", 101, 61, 3, 1423, 0x67AC65F13101ADA6ULL, 0xE8E72DF99BC3CE4FULL},
        {"ana", 201, 121, 4, 5843, 0xDFC71785ED4A5866ULL, 0x3A56E91E3BB398AFULL},
        {"kabe", 7, 7, 1, 6, 0x4B1E6A97A148BCE6ULL, 0x6234D9C9245B6857ULL},
        {"kabe", 59, 37, 2, 579, 0x3C42EB1800E2CD36ULL, 0xF8AEBA500F4E07ABULL},
        {"kabe", 101, 61, 3, 1599, 0xD6682B36BE58EE56ULL, 0x52D0275DD2B4B5EBULL},
        {"kabe", 201, 121, 4, 8419, 0x3E4165E497B53DF6ULL, 0xE247A1FD27DA4FEBULL},
    }));

}  // namespace
