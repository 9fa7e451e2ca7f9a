# What the benchmarks built against the Shell share, included right after project(): C++20, an
# optimised build unless one was named, Qt, and the project's build tree (ORVANTA_BUILD_DIR) with the
# Shell's libraries as orvanta:: targets.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
set(ORVANTA_BUILD_DIR "" CACHE PATH "the project's build tree")
if(NOT EXISTS ${ORVANTA_BUILD_DIR}/orvanta-shell-targets.cmake)
  message(FATAL_ERROR "ORVANTA_BUILD_DIR must name a built tree of the project")
endif()
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network)
include(${ORVANTA_BUILD_DIR}/orvanta-shell-targets.cmake)
