# The suites' shared helpers and checks (Support.h). The stress core links them too, so that the
# fuzz target, which builds the core without the suites, judges a finished maze by the same
# checks as they do.
if(NOT TARGET maze_test_support)
  find_package(GTest REQUIRED)
  add_library(maze_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/Support.cpp)
  target_link_libraries(maze_test_support PUBLIC maze boardpicture GTest::gtest)
endif()
