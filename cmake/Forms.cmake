# vux_add_forms(TARGET FORM...): gives a program each text form as an RCDATA resource that is named after the class in
# the form's first line, as TForm looks for it, and builds the program again whenever one of the forms changes. A path
# is taken from the folder of the CMakeLists.txt that calls it. The project needs the language RC.
function(vux_add_forms target)
  if(NOT CMAKE_RC_COMPILER_LOADED)
    message(FATAL_ERROR "vux_add_forms compiles a resource script: enable the language RC, as in "
                        "project(NAME LANGUAGES CXX RC)")
  endif()
  set(script "")
  set(paths "")
  foreach(form IN LISTS ARGN)
    get_filename_component(path ${form} ABSOLUTE)
    file(STRINGS ${path} heading LIMIT_COUNT 1)
    if(NOT heading MATCHES "([A-Za-z0-9_]+) *$")
      message(FATAL_ERROR "${form} does not begin with 'object Name: TClass'")
    endif()
    string(TOUPPER ${CMAKE_MATCH_1} class)
    string(APPEND script "${class} RCDATA \"${path}\"\n")
    list(APPEND paths ${path})
  endforeach()
  set(script_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-forms.rc)
  file(CONFIGURE OUTPUT ${script_file} CONTENT "${script}")
  # The resource compiler reports no dependencies, so the build learns of the forms here.
  set_source_files_properties(${script_file} PROPERTIES OBJECT_DEPENDS "${paths}")
  target_sources(${target} PRIVATE ${script_file})
endfunction()
