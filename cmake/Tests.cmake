# One GoogleTest program, and one CTest entry, per topic folder: tests/core/drawing becomes core-drawing.

set(VUX_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest's source tree")
add_library(gtest STATIC ${VUX_GOOGLETEST_DIR}/googletest/src/gtest-all.cc)
target_include_directories(gtest SYSTEM PUBLIC ${VUX_GOOGLETEST_DIR}/googletest/include
                                        PRIVATE ${VUX_GOOGLETEST_DIR}/googletest)
set_target_properties(gtest PROPERTIES COMPILE_WARNING_AS_ERROR OFF)

vux_add_precompiled_header(vux-test-pch ${VUX_STANDARD_HEADERS} <gtest/gtest.h>)
target_link_libraries(vux-test-pch PRIVATE gtest)

# An archive, so that a program takes only the helpers that it calls.
file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(vux-test-support STATIC ${support_sources})
target_link_libraries(vux-test-support PUBLIC vux-platform gtest)
target_precompile_headers(vux-test-support REUSE_FROM vux-test-pch)

# vux-X-tested is what the tests of library X link: the library, and the start-up of the layers up to it.
foreach(folder platform core controls system editlist design designer)
  file(GLOB layer_source CONFIGURE_DEPENDS tests/support/layers/${folder}.cpp)
  if(layer_source)
    set(layers vux-${folder}-layers)
    add_library(${layers} OBJECT ${layer_source})
    target_link_libraries(${layers} PRIVATE vux-options)
  endif()
  add_library(vux-${folder}-tested INTERFACE)
  target_link_libraries(vux-${folder}-tested INTERFACE $<TARGET_OBJECTS:${layers}> vux-test-support vux-${folder})
  add_dependencies(vux-${folder}-tested ${layers})
endforeach()
# The package is tried in the designer.
target_link_libraries(vux-design-tested INTERFACE vux-designer vux60pk_d7)

# The tests of the 32-bit build end in "-32", since they run beside those of the 64-bit one.
set(VUX_TEST_SUFFIX "")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(VUX_TEST_SUFFIX -32)
endif()

# The sweep of a library with many controls takes long, and so does the fuzzing of all readers, so they run as several
# parts side by side.
#
# What each word size stores, the other reads and writes again: the writing of each build is set up before the reading
# of the other, in a folder beside both build folders.
function(vux_add_test name)
  if(name STREQUAL "wordsize")
    set(own 64)
    set(other 32)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      set(own 32)
      set(other 64)
    endif()
    add_test(NAME wordsize-writes${VUX_TEST_SUFFIX} COMMAND test-wordsize --gtest_filter=WordSize.Writes*)
    set_tests_properties(wordsize-writes${VUX_TEST_SUFFIX} PROPERTIES ENVIRONMENT VUX_WORD_SIZE_FOLDER=../wordsize/${own}
                         FIXTURES_SETUP wordsize-${own})
    add_test(NAME wordsize-reads${VUX_TEST_SUFFIX} COMMAND test-wordsize --gtest_filter=WordSize.Reads*)
    set_tests_properties(wordsize-reads${VUX_TEST_SUFFIX} PROPERTIES ENVIRONMENT VUX_WORD_SIZE_FOLDER=../wordsize/${other}
                         FIXTURES_REQUIRED wordsize-${other})
    return()
  endif()
  if(NOT name MATCHES "^((controls|editlist)-sweep|fuzz)$")
    add_test(NAME ${name}${VUX_TEST_SUFFIX} COMMAND test-${name})
    return()
  endif()
  foreach(part RANGE 3)
    set(test ${name}-${part}${VUX_TEST_SUFFIX})
    add_test(NAME ${test} COMMAND test-${name})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=4;GTEST_SHARD_INDEX=${part}")
  endforeach()
endfunction()

file(GLOB topics CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*/*.cpp tests/*/*/*.cpp)
list(TRANSFORM topics REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES topics)
list(FILTER topics EXCLUDE REGEX "^(support|adoption)")

set(programs "")
foreach(topic IN LISTS topics)
  string(REPLACE / - name ${topic})
  vux_topic_library(library ${topic})
  set(folders tests/${topic})
  set(excluded "")
  if(topic STREQUAL "rough")
    # These tests drive the gallery itself, with the test program's main in place of its own.
    list(APPEND folders examples/gallery)
    set(excluded examples/gallery/Main.cpp)
    set(library vux-editlist)
  endif()
  vux_add_program(test-${name} FOLDER ${folders} EXCLUDE ${excluded} USES ${library}-tested PCH vux-test-pch)
  if(topic STREQUAL "rough")
    # The gallery is compared with the palette of the design package.
    target_link_libraries(test-${name} PRIVATE vux60pk_d7)
  endif()
  vux_add_test(${name})
  string(APPEND programs "${name}\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/test-programs.txt "${programs}")
