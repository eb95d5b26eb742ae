# Installs the build into a scratch prefix the way the README says and checks that the program, its
# desktop entry, icon and metadata land where desktops look for them, and that the entry names the
# icon and the window.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --strip
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
expect_installed_files("${found}" "install into ${PREFIX}")

file(STRINGS "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop" lines ENCODING UTF-8)
foreach(wanted "Name=迷路生成法のテスト" "Exec=mazetest" "Type=Application" "Icon=${APP_ID}"
               "StartupWMClass=${APP_ID}")
  if(NOT wanted IN_LIST lines)
    message(FATAL_ERROR "desktop entry lacks ${wanted}")
  endif()
endforeach()

# What the desktop and the software centre say of the program counts every method, not the first
# three.
file(STRINGS "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml" metainfo ENCODING UTF-8)
foreach(text IN ITEMS "${lines}" "${metainfo}")
  if(NOT text MATCHES "十五の生成法" OR text MATCHES "三つ|棒倒し法・穴掘り法・壁伸し法による")
    message(FATAL_ERROR "the program is told as other than fifteen methods: ${text}")
  endif()
endforeach()
if(NOT metainfo MATCHES "<summary>Watch fifteen ways" OR metainfo MATCHES "three ways")
  message(FATAL_ERROR "the metadata's summary does not count fifteen methods")
endif()
