# Toolchain file for 64-bit Windows.
set(VUX_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/Mingw.cmake)
