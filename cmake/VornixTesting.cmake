# GoogleTest from Debian's sources, the same for the native and the cross build.
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  # Each Windows test program runs inside the Wine session of scripts/test.sh, or, run alone, in
  # the tree's own prefix and on a display of its own (one such run at a time).
  set(VORNIX_WINE_SESSION bash ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh)
  set(VORNIX_LONE_WINE ${CMAKE_BINARY_DIR}/wine-lone)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VORNIX_WINE_SESSION} --emulator ${VORNIX_LONE_WINE})
endif()

# A Windows test needs the programs of the whole tree (the saver, the driver, the fixtures); a
# first test builds it, which ctest runs also when it is asked for one test alone.
if(CMAKE_CROSSCOMPILING)
  add_test(NAME build_tests COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR})
  set_tests_properties(build_tests PROPERTIES FIXTURES_SETUP tests_built TIMEOUT 1800)
endif()

# vornix_test_needs_build(<tests...>): the tests run after that build (in a cross build).
function(vornix_test_needs_build)
  if(CMAKE_CROSSCOMPILING)
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED tests_built)
  endif()
endfunction()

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
    vornix_test_needs_build(${name})
    if(ARG_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
