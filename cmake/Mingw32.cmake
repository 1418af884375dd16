# Toolchain file for 32-bit Windows.
set(VUX_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/Mingw.cmake)
