# Compiler and linker settings, most of them there to keep the edit-build-test loop short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Line tables are all that a backtrace needs.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -gdwarf-4")
# The GNU linker keeps the unwind table of every function that it is given, and with it the function, so garbage
# collection drops little: a program carries most of each object file that it touches. Optimising at link time would
# shrink hello by a third, but it would tie the installed archives to this very compiler and generate the code of the
# whole library again at every link, which an embedding project would pay at each build.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections")
add_compile_options(-pipe)

# ccache wants to see the include folders, which would otherwise hide in a response file.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

if(VUX_CHECKED)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wa,-mbig-obj>)
  # 32-bit code has no unwind tables, so a crash report follows the frame pointers.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
    add_compile_options(-fno-omit-frame-pointer)
  endif()

  # A thin archive names its objects instead of copying them.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

# Embedded in another project, the library compiles with that project's launcher and cache settings, not its own.
if(PROJECT_IS_TOP_LEVEL)
  include(${CMAKE_CURRENT_LIST_DIR}/Ccache.cmake)
endif()

# What code that includes the library's headers is compiled and linked with: the project's own, and an adopter's through
# Wexolan::vux. A program links statically, so that it is one file. The warnings are the project's alone: they reach no
# adopter's program, whether it finds the library installed or embeds it.
add_library(vux-options INTERFACE)
target_compile_features(vux-options INTERFACE cxx_std_20)
target_include_directories(vux-options INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:include>)
if(PROJECT_IS_TOP_LEVEL)
  target_compile_options(vux-options INTERFACE "$<BUILD_INTERFACE:-Wall;-Wextra>")
endif()
target_link_libraries(vux-options INTERFACE comctl32 imm32 mpr msimg32 shlwapi uxtheme version winmm winspool)
target_link_options(vux-options INTERFACE -static)
# An optimised program, an adopter's too, drops what it does not call and is stripped.
target_link_options(vux-options INTERFACE $<$<CONFIG:Release,MinSizeRel>:-s;-Wl,--gc-sections>)
if(VUX_CHECKED)
  target_compile_options(vux-options INTERFACE "$<BUILD_INTERFACE:-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  # Events and property tables call through member pointers of the root class, which the function check cannot follow.
  target_compile_options(vux-options INTERFACE $<BUILD_INTERFACE:-fno-sanitize=function>)
  # The standard library calls functions that it has itself deprecated.
  target_compile_options(vux-options INTERFACE $<BUILD_INTERFACE:-Wno-deprecated-declarations>)
  # The static standard library defines some functions that C++20 has since made inline.
  target_link_options(vux-options INTERFACE -Wl,--allow-multiple-definition)
endif()

# The project's headers that are precompiled, with all that they include. Clang gains much from the class model; GCC
# does not, and without it notices the includes that a source has forgotten.
set(VUX_PRECOMPILED Win32)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  list(APPEND VUX_PRECOMPILED Accessors ClassBuilder ClassInfo ClassRegistry ClassTable Component Enum Event Exception
       MemberPointer Object Persistent PropInfo TypeInfo)
endif()

# vux_add_precompiled_header(NAME HEADER...): a target whose precompiled header others reuse.
function(vux_add_precompiled_header name)
  set(headers ${ARGN})
  set(contents "${ARGN}")
  foreach(header IN LISTS VUX_PRECOMPILED)
    set(path vux/platform/runtime/${header}.h)
    list(APPEND headers <${path}>)
    file(SHA256 ${PROJECT_SOURCE_DIR}/${path} hash)
    string(APPEND contents " ${hash}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${path})
  endforeach()
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  target_link_libraries(${name} PRIVATE vux-options)
  target_precompile_headers(${name} PRIVATE ${headers})

  # A precompiled header names its checkout and is never the same twice. So it is not cached itself, and for the sources
  # that use it ccache is told to hash what went into it.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum CONTENT "${contents}\n")
endfunction()

set(VUX_STANDARD_HEADERS
    <algorithm> <array> <cmath> <concepts> <cstddef> <cstdint> <cstring> <functional> <limits> <map> <memory> <optional>
    <ranges> <span> <string> <string_view> <type_traits> <unordered_map> <utility> <variant> <vector>)
vux_add_precompiled_header(vux-pch ${VUX_STANDARD_HEADERS})
