# 64-bit Windows cross build with mingw-w64; the thread model as in MingwThreadModel.cmake.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VORNIX_MINGW x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwThreadModel.cmake)
