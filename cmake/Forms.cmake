# vux_add_forms(TARGET FORM...): gives a program each text form as an RCDATA resource that is named after the class in
# the form's first line, as TForm looks for it, and builds the program again whenever one of the forms changes. A path
# is taken from the folder of the CMakeLists.txt that calls it; a program may be given its forms in several calls.
# The project needs the language RC.
function(vux_add_forms target)
  if(NOT CMAKE_RC_COMPILER_LOADED)
    message(FATAL_ERROR "vux_add_forms compiles a resource script: enable the language RC, as in "
                        "project(NAME LANGUAGES CXX RC)")
  endif()
  # A later call for the same program adds its forms to the script of the first, which the program already compiles.
  get_target_property(script_file ${target} VUX_FORMS_SCRIPT)
  if(NOT script_file)
    set(script_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-forms.rc)
    set_target_properties(${target} PROPERTIES VUX_FORMS_SCRIPT ${script_file})
    target_sources(${target} PRIVATE ${script_file})
  endif()
  get_target_property(script ${target} VUX_FORMS_LINES)
  get_target_property(paths ${target} VUX_FORMS_PATHS)
  if(NOT script)
    set(script "")
    set(paths "")
  endif()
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
  set_target_properties(${target} PROPERTIES VUX_FORMS_LINES "${script}" VUX_FORMS_PATHS "${paths}")
  file(CONFIGURE OUTPUT ${script_file} CONTENT "${script}")
  # The resource compiler reports no dependencies, so the build learns of the forms here.
  set_source_files_properties(${script_file} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${paths}")
endfunction()
