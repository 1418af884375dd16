# Libraries and programs, each made of whatever its folder holds.

include(${CMAKE_CURRENT_LIST_DIR}/Forms.cmake)

# vux_add_library(NAME [FOLDER PATH] [TARGET NAME] [EXCLUDE PATH...] USES TARGET): the static library vux-NAME (or
# the TARGET named) from PATH, which is vux/NAME unless given. A subfolder "program" is left out, and so are the
# subfolders named by EXCLUDE, which another library builds.
function(vux_add_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;TARGET" "USES;EXCLUDE")
  if(NOT arg_FOLDER)
    set(arg_FOLDER vux/${folder})
  endif()
  if(NOT arg_TARGET)
    set(arg_TARGET vux-${folder})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
  file(GLOB_RECURSE forms CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${arg_FOLDER}/*.form)
  foreach(excluded IN ITEMS ${arg_FOLDER}/program ${arg_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${excluded}/")
    list(FILTER forms EXCLUDE REGEX "^${excluded}/")
  endforeach()
  if(NOT sources)
    set(sources cmake/Empty.cpp)
  endif()
  add_library(${arg_TARGET} STATIC ${sources})
  target_link_libraries(${arg_TARGET} PUBLIC ${arg_USES})
  target_precompile_headers(${arg_TARGET} REUSE_FROM vux-pch)
  foreach(form IN LISTS forms)
    vux_add_form_text(${arg_TARGET} ${form})
  endforeach()
endfunction()

# vux_add_form_text(TARGET FORM): a static library cannot carry resources, so its text form X.form becomes X.form.inc,
# a string literal to include.
function(vux_add_form_text target form)
  set(literal ${PROJECT_BINARY_DIR}/generated/${form}.inc)
  add_custom_command(
    OUTPUT ${literal}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${form} -DOUTPUT=${literal} -P cmake/Quote.cmake
    DEPENDS ${form}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  target_sources(${target} PRIVATE ${literal})
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()

# vux_add_palette_icons(TARGET FOLDER): FOLDER/NAME.xpm, whose array is kNAMEIcon, is the palette's picture of the
# class TVUXNAME. PaletteIcons.inc, to include, holds them all and kPaletteIcons, which names the class of each; it is
# written when the build is configured, and again when a picture comes or goes.
function(vux_add_palette_icons target folder)
  file(GLOB icons CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*.xpm)
  list(SORT icons)
  set(pictures "")
  set(entries "")
  foreach(icon IN LISTS icons)
    get_filename_component(name ${icon} NAME_WE)
    string(APPEND pictures "#include <${folder}/${icon}>\n")
    string(APPEND entries "    {\"TVUX${name}\", k${name}Icon},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/PaletteIcons.inc
       CONTENT "${pictures}\nconstexpr TPaletteIcon kPaletteIcons[] = {\n${entries}};\n" @ONLY)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()

# The resources that a program of the library needs, compiled once: the manifest, without which the common controls
# have no visual style. The library's artwork is in its code.
add_library(vux-resources OBJECT cmake/Program.rc)
set_source_files_properties(cmake/Program.rc PROPERTIES OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/Program.manifest)

# vux_add_resources(TARGET FORM...): gives a program the library's resources, and each text form as an RCDATA resource
# that is named after the class in the form's first line.
function(vux_add_resources target)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:vux-resources>)
  if(ARGN)
    vux_add_forms(${target} ${ARGN})
  endif()
endfunction()

# vux_add_program(NAME FOLDER PATH... USES TARGET... [EXCLUDE FILE...] [WINDOWED] [PCH TARGET]): a program from the
# sources, resource scripts and text forms in its folders, less the files named by EXCLUDE. Folders without sources
# make no program.
function(vux_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg WINDOWED "PCH" "FOLDER;USES;EXCLUDE")
  list(TRANSFORM arg_FOLDER APPEND /*.cpp OUTPUT_VARIABLE source_patterns)
  list(TRANSFORM arg_FOLDER APPEND /*.rc OUTPUT_VARIABLE script_patterns)
  list(TRANSFORM arg_FOLDER APPEND /*.form OUTPUT_VARIABLE form_patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_patterns} ${script_patterns})
  file(GLOB_RECURSE forms CONFIGURE_DEPENDS ${form_patterns})
  list(TRANSFORM arg_EXCLUDE PREPEND ${PROJECT_SOURCE_DIR}/)
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()
  if(NOT sources)
    return()
  endif()
  if(NOT arg_PCH)
    set(arg_PCH vux-pch)
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ${arg_WINDOWED})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
  vux_add_resources(${name} ${forms})
endfunction()

# vux_topic_library(RESULT TOPIC): the library that a topic belongs to, or all of them.
function(vux_topic_library result topic)
  string(REGEX REPLACE "/.*" "" folder ${topic})
  if(NOT TARGET vux-${folder})
    set(folder design)
  endif()
  set(${result} vux-${folder} PARENT_SCOPE)
endfunction()
