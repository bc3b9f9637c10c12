# 32-bit Windows cross build with mingw-w64; the thread model as in MingwThreadModel.cmake.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VORNIX_MINGW i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwThreadModel.cmake)
# SSE2 arithmetic keeps 32-bit doubles bit-equal to the native x86-64 build.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
