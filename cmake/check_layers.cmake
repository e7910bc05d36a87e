# Fails when a source file includes a header of a layer it must not depend on, however the include
# is spelled ("app/x.h", "../app/x.h", <app/x.h>). The layers point one way: common <- journal <-
# search, reports <- app, cli; the core (common, journal, search, reports) includes no Qt header.
# The test helpers in testing/ serve every layer's tests, and no production file.
#   cmake -DSOURCE_DIR=<folder holding the layer folders> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers.cmake: SOURCE_DIR is not set")
endif()

set(allowed_common common)
set(allowed_journal common journal)
set(allowed_search common journal search)
set(allowed_reports common journal reports)
set(allowed_testing common journal search reports testing)
set(allowed_cli common journal search reports cli)
set(allowed_app common journal search reports app)
set(project_layers common journal search reports testing cli app)
set(core_layers common journal search reports)

set(faults "")
foreach(layer IN LISTS project_layers)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    set(allowed ${allowed_${layer}})
    # Tests may use the shared test helpers.
    if(file MATCHES "_test\\.cpp$")
      list(APPEND allowed testing)
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      set(included "")
      if(line MATCHES "#[ \t]*include[ \t]*[\"<](\\.\\.?/)*([a-z_]+)/")
        set(included ${CMAKE_MATCH_2})
      endif()
      if(included IN_LIST project_layers)
        if(NOT included IN_LIST allowed)
          string(APPEND faults "${file}: a ${layer} file may not include ${included}/: ${line}\n")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<Q" AND layer IN_LIST core_layers)
        string(APPEND faults "${file}: the core may not include Qt: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  # Each fault on a line of its own, as written (an error message would be wrapped).
  message(NOTICE "${faults}")
  message(FATAL_ERROR "Layering broken")
endif()
