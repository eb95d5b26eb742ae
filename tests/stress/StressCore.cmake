# The event generator and the checks, shared by the stress test and the fuzz target.
if(NOT TARGET maze_stress_core)
  add_library(maze_stress_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Events.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Session.cpp
  )
  target_link_libraries(maze_stress_core PUBLIC maze)
endif()
