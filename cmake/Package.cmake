# What an adopter links: Wexolan::vux, all the libraries with the resources that a program needs, or, for a program
# that brings a manifest of its own, Wexolan::vux-no-manifest, the libraries alone. The same names serve a project that
# embeds this one with add_subdirectory and one that finds the installed copy with find_package.

set(VUX_LIBRARIES vux-options vux-platform vux-core vux-controls vux-system vux-editlist vux-design vux60pk_d7)

add_library(vux-no-manifest INTERFACE)
add_library(Wexolan::vux-no-manifest ALIAS vux-no-manifest)
target_link_libraries(vux-no-manifest INTERFACE vux60pk_d7)

add_library(vux INTERFACE)
add_library(Wexolan::vux ALIAS vux)
# The resources are an object file, so that they reach the program even through a static library of the adopter's.
target_link_libraries(vux INTERFACE vux-no-manifest "$<BUILD_INTERFACE:$<TARGET_OBJECTS:vux-resources>>"
                                    "$<INSTALL_INTERFACE:$<TARGET_OBJECTS:Wexolan::vux-resources>>")
add_dependencies(vux vux-resources)

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# The checked build's archives are thin: they name objects in its build folder instead of holding them, so a copy of
# them links nowhere else. Installing it refuses before anything is copied.
if(VUX_CHECKED)
  install(CODE [[
    message(FATAL_ERROR "The checked build cannot be installed: its libraries are thin archives, which only name the "
                        "objects in its build folder. Install the optimised build instead:\n"
                        "  cmake --preset release\n  cmake --build --preset release\n"
                        "  cmake --install build/release --prefix PREFIX")]])
  return()
endif()

# cmake --install: the headers, the libraries and the resources, with the files that find_package(Wexolan) reads, the
# function for text forms and the toolchain file of the word size. A request for a version finds this one if it has the
# same major number and is no newer, and only a build for the same word size.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Wexolan)
install(DIRECTORY vux/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vux FILES_MATCHING PATTERN *.h)
install(TARGETS vux vux-no-manifest ${VUX_LIBRARIES} vux-resources EXPORT Wexolan
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/wexolan)
install(EXPORT Wexolan NAMESPACE Wexolan:: DESTINATION ${package_dir} FILE WexolanTargets.cmake)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/WexolanConfig.cmake
     CONTENT "include(\${CMAKE_CURRENT_LIST_DIR}/WexolanTargets.cmake)\ninclude(\${CMAKE_CURRENT_LIST_DIR}/Forms.cmake)\n" @ONLY)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/WexolanConfigVersion.cmake COMPATIBILITY SameMajorVersion)
math(EXPR word_size "${CMAKE_SIZEOF_VOID_P} * 8")
install(FILES ${PROJECT_BINARY_DIR}/WexolanConfig.cmake ${PROJECT_BINARY_DIR}/WexolanConfigVersion.cmake
              cmake/Forms.cmake cmake/Mingw.cmake cmake/Mingw${word_size}.cmake DESTINATION ${package_dir})
