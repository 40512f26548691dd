# Fails when a source does not compile against the given include directories
# alone: the windows' sources see the layer's public headers, the core and
# the standard library, and no Qt include path, so that they build over any
# backend of the layer.
#   cmake -DCXX=<compiler> -DSOURCES=<files> -DINCLUDES=<directories> [-DFIRST=<header>] -P CheckWithoutQt.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/WithoutQtFlags.cmake)
# One command a source, all in one call: execute_process runs its commands
# side by side (as a pipeline, though none reads its input).
set(commands "")
foreach(source ${SOURCES})
    list(APPEND commands COMMAND ${CXX} ${flags} ${source})
endforeach()
execute_process(${commands} RESULTS_VARIABLE results ERROR_VARIABLE errors)
set(failed "")
foreach(source result IN ZIP_LISTS SOURCES results)
    if(NOT result EQUAL 0)
        string(APPEND failed " ${source}")
    endif()
endforeach()
if(failed)
    message("${errors}")
    message(FATAL_ERROR "not compiled without Qt:${failed}")
endif()
list(LENGTH SOURCES count)
message(STATUS "${count} sources compile without Qt")
