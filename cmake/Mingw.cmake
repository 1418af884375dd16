# What the two toolchain files share. On Windows the MinGW-w64 compiler on the path is used as it is.
if(CMAKE_HOST_WIN32)
  set(CMAKE_CXX_COMPILER ${VUX_PROCESSOR}-w64-mingw32-g++)
  return()
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${VUX_PROCESSOR})
set(CMAKE_C_COMPILER ${VUX_PROCESSOR}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${VUX_PROCESSOR}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${VUX_PROCESSOR}-w64-mingw32-windres)

# Clang compiles against the same MinGW-w64 headers and libraries in a quarter of the time, so it makes the checked
# build. What is shipped is built by GCC.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VUX_CLANG)
if(VUX_CLANG)
  set(CMAKE_CXX_COMPILER ${VUX_CLANG})
  set(CMAKE_CXX_COMPILER_TARGET ${VUX_PROCESSOR}-w64-mingw32)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -pthread")
endif()

# The installed copy of this file has no desktop beside it.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../tools/private-desktop)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/private-desktop)
endif()
