# Compiler and linker settings, most of them there to keep the edit-build-test loop short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Line tables are all that a backtrace needs.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -gdwarf-4")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-s -Wl,--gc-sections")
add_compile_options(-pipe)
add_link_options(-static)

# ccache wants to see the include folders, which would otherwise hide in a response file.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

if(VUX_CHECKED)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_compile_options(-Wa,-mbig-obj)

  # A thin archive names its objects instead of copying them.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_FINISH "")

  # Debian's cross compiler has its linker built in and ignores -fuse-ld, so LLD is named in a specs file.
  find_program(VUX_LLD ld.lld)
  if(VUX_LLD AND CMAKE_CROSSCOMPILING)
    add_link_options(-specs=${CMAKE_CURRENT_LIST_DIR}/Lld.specs -fno-use-linker-plugin)
  endif()
endif()

# With paths taken relative to the checkout, all checkouts on a machine share their objects.
find_program(VUX_CCACHE ccache)
if(VUX_CCACHE AND NOT CMAKE_HOST_WIN32)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=20G
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,locale ${VUX_CCACHE})
endif()

# What the project's own code is compiled and linked with.
add_library(vux-options INTERFACE)
target_include_directories(vux-options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(vux-options INTERFACE -Wall -Wextra)
target_link_libraries(vux-options INTERFACE comctl32 imm32 mpr msimg32 shlwapi uxtheme version winmm)
if(VUX_CHECKED)
  target_compile_options(vux-options INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)
endif()

# vux_add_precompiled_header(NAME HEADER...): a target whose precompiled header others reuse.
function(vux_add_precompiled_header name)
  set(windows_header ${PROJECT_SOURCE_DIR}/vux/platform/runtime/Win32.h)
  set(headers ${ARGN})
  file(GLOB windows_header CONFIGURE_DEPENDS ${windows_header})
  if(windows_header)
    list(APPEND headers <vux/platform/runtime/Win32.h>)
    file(SHA256 ${windows_header} windows_header_hash)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${windows_header})
  endif()
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  target_link_libraries(${name} PRIVATE vux-options)
  target_precompile_headers(${name} PRIVATE ${headers})

  # GCC never writes the same precompiled header twice, so ccache is told to hash what went into it instead.
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${headers} ${windows_header_hash}\n")
endfunction()

set(VUX_STANDARD_HEADERS
    <algorithm> <array> <cmath> <concepts> <cstddef> <cstdint> <cstring> <functional> <limits> <map> <memory> <optional>
    <ranges> <span> <string> <string_view> <type_traits> <unordered_map> <utility> <variant> <vector>)
vux_add_precompiled_header(vux-pch ${VUX_STANDARD_HEADERS})
