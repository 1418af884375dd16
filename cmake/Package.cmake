# What an adopter links: Wexolan::vux, all the libraries with the resources that a program needs. The same name serves
# a project that embeds this one with add_subdirectory and one that finds the installed copy with find_package.

set(VUX_LIBRARIES vux-options vux-platform vux-core vux-controls vux-system vux-editlist vux-design vux60pk_d7)

add_library(vux INTERFACE)
add_library(Wexolan::vux ALIAS vux)
# The resources are an object file, so that they reach the program even through a static library of the adopter's.
target_link_libraries(vux INTERFACE vux60pk_d7 "$<BUILD_INTERFACE:$<TARGET_OBJECTS:vux-resources>>"
                                    "$<INSTALL_INTERFACE:$<TARGET_OBJECTS:Wexolan::vux-resources>>")
add_dependencies(vux vux-resources)

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# cmake --install: the headers, the libraries and the resources, with the file that find_package(Wexolan) reads.
include(GNUInstallDirs)
install(DIRECTORY vux/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vux FILES_MATCHING PATTERN *.h)
install(TARGETS vux ${VUX_LIBRARIES} vux-resources EXPORT Wexolan ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/wexolan)
install(EXPORT Wexolan NAMESPACE Wexolan:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Wexolan FILE WexolanConfig.cmake)
