// Given to cppcheck ahead of every file: it reads no system headers, so it is told what the test
// macros of GoogleTest expand to in outline.
#define TEST(suite, name) void suite##_##name()
#define TEST_F(suite, name) void suite##_##name()
#define TEST_P(suite, name) void suite##_##name()
#define INSTANTIATE_TEST_SUITE_P(prefix, suite, ...) static int prefix##suite
