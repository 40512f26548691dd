# Fails when a source does not compile against the given include directories
# alone: the windows' sources see the layer's public headers, the core and
# the standard library, and no Qt include path, so that they build over any
# backend of the layer.
#   cmake -DCXX=<compiler> -DSOURCES=<files> -DINCLUDES=<directories> -P CheckWithoutQt.cmake
cmake_minimum_required(VERSION 3.25)
set(flags -std=c++20 -fsyntax-only)
foreach(directory ${INCLUDES})
    list(APPEND flags -I${directory})
endforeach()
set(failed "")
foreach(source ${SOURCES})
    execute_process(COMMAND ${CXX} ${flags} ${source} RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message("${errors}")
        string(APPEND failed " ${source}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "not compiled without Qt:${failed}")
endif()
list(LENGTH SOURCES count)
message(STATUS "${count} sources compile without Qt")
