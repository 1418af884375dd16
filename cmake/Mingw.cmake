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
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/private-desktop)
