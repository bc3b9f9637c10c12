# Included by the mingw toolchain files. VORNIX_THREAD_MODEL picks the compiler's runtime:
# "posix" is what GoogleTest needs, but its static winpthreads imports functions that only Vista
# and later have; "win32" gives a runtime that loads on Windows 98 SE and XP. A build with tests
# is posix and makes the shipped saver in a win32 sub-build (shell/CMakeLists.txt); a build with
# -DVORNIX_TESTS=OFF is win32 throughout.
if(NOT VORNIX_THREAD_MODEL)
  if(DEFINED VORNIX_TESTS AND NOT VORNIX_TESTS)
    set(VORNIX_THREAD_MODEL win32)
  else()
    set(VORNIX_THREAD_MODEL posix)
  endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORNIX_THREAD_MODEL)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${VORNIX_MINGW}-gcc-${VORNIX_THREAD_MODEL})
set(CMAKE_CXX_COMPILER ${VORNIX_MINGW}-g++-${VORNIX_THREAD_MODEL})
set(CMAKE_RC_COMPILER ${VORNIX_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VORNIX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
