# Fails when a source file includes a header of a layer it must not depend on, however the include
# is spelled ("app/x.h", "../app/x.h", <app/x.h>). The layers point one way: common (values and
# codecs) <- files <- journal <- search, reports; search <- output (the formats and the export);
# reports <- archive (keeping cards for years); all of them <- app, cli. The core (every layer but app and cli) includes no Qt header. The test
# helpers in testing/ serve every layer's tests, and no production file; a test may also write a
# result in an output format to state what it expects.
#   cmake -DSOURCE_DIR=<folder holding the layer folders> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers.cmake: SOURCE_DIR is not set")
endif()

set(allowed_common common)
set(allowed_files common files)
set(allowed_journal common files journal)
set(allowed_search common files journal search)
set(allowed_reports common files journal reports)
set(allowed_output common files journal search output)
set(allowed_archive common files journal reports archive)
set(allowed_testing common files journal search reports output archive testing)
set(allowed_cli common files journal search reports output archive cli)
set(allowed_app common files journal search reports output archive app)
set(project_layers common files journal search reports output archive testing cli app)
set(core_layers common files journal search reports output archive)

set(faults "")
foreach(layer IN LISTS project_layers)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    set(allowed ${allowed_${layer}})
    # Tests (and their support headers) may use the shared test helpers, and write results as
    # the output formats do.
    if(file MATCHES "(_test\\.cpp|_test_support\\.h)$")
      list(APPEND allowed testing output)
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
