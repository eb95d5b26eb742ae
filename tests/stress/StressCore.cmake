# The event generator and the checks, shared by the stress test and the fuzz target.
include(${PROJECT_SOURCE_DIR}/tests/Support.cmake)
if(NOT TARGET maze_stress_core)
  add_library(maze_stress_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Events.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Finished.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Mirror.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Session.cpp
  )
  target_link_libraries(maze_stress_core PUBLIC mazecontrol maze_test_support)
  if(MAZE_FUZZ)
    # The checks judge the fuzzer's inputs rather than being explored by them: coverage of their
    # loops would only add features that say nothing about the maze, and time.
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Session.cpp
      ${CMAKE_CURRENT_LIST_DIR}/Finished.cpp ${CMAKE_CURRENT_LIST_DIR}/Mirror.cpp
      ${PROJECT_SOURCE_DIR}/tests/Support.cpp
      PROPERTIES COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
  endif()
endif()
