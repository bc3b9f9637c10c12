# GoogleTest from Debian's sources, the same for the native and the cross build.
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

# vornix_add_gtest(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Natively every test case is its own CTest test; cross-built, each executable is one CTest test
# run under Wine (the toolchain's emulator), which keeps the number of Wine start-ups small.
function(vornix_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  # Every test program carries the guard that fails a test ending the process early: geometry
  # failures exit with status 0, which would otherwise read as a pass.
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/PrematureExitGuard.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} gmock gtest_main)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
