# One program per source file: bench/core/Timers.cpp becomes bench-core-Timers.

add_library(vux-bench-support STATIC bench/support/Bench.cpp)
target_link_libraries(vux-bench-support PUBLIC vux-options)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/bench bench/*.cpp)
list(FILTER sources EXCLUDE REGEX "^support/")
foreach(source IN LISTS sources)
  string(REGEX REPLACE "\\.cpp$" "" topic ${source})
  string(REPLACE / - name bench/${topic})
  vux_topic_library(library ${topic})
  add_executable(${name} bench/${source})
  target_link_libraries(${name} PRIVATE vux-bench-support ${library})
  target_precompile_headers(${name} REUSE_FROM vux-pch)
  vux_add_resources(${name})
endforeach()

# The platform's rows measure hello against a bare Win32 program.
vux_add_program(bare FOLDER bench/support/bare USES vux-options WINDOWED)
if(TARGET bench-platform-Platform)
  add_dependencies(bench-platform-Platform hello bare)
endif()
