# Compiling through ccache, with paths taken relative to the checkout, so that all checkouts on a machine share their
# objects. The library's build includes this, and so do the projects of the adoption checks, whose objects then come
# from the cache in any checkout. The limit on the cache's size holds for every call: a call with a smaller one would
# shrink the cache to fit it.
find_program(VUX_CCACHE ccache)
if(VUX_CCACHE AND NOT CMAKE_HOST_WIN32)
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH VUX_CHECKOUT)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${VUX_CHECKOUT} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=20G
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,locale ${VUX_CCACHE})
endif()
