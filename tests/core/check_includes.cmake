# Fails when a source of the core includes anything but a header of the C++
# standard library, a file of the core itself or one of the directories
# ALLOWED (the failure base class, which needs only the standard library).
#   cmake -DCORE=<directory> [-DALLOWED=<directories>] -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(standard_headers
    # C++20 and C++23
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
    condition_variable coroutine deque exception execution expected filesystem flat_map flat_set
    format forward_list fstream functional future generator initializer_list iomanip ios iosfwd
    iostream istream iterator latch limits list locale map mdspan memory memory_resource mutex new
    numbers numeric optional ostream print queue random ranges ratio regex scoped_allocator
    semaphore set shared_mutex source_location span spanstream sstream stack stacktrace stdexcept
    stdfloat stop_token streambuf string string_view strstream syncstream system_error thread
    tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
    vector version
    # the C library, both spellings
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
    cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
    assert.h ctype.h errno.h fenv.h float.h inttypes.h limits.h locale.h math.h setjmp.h
    signal.h stdarg.h stddef.h stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h
    wctype.h)

file(GLOB sources ${CORE}/*.h ${CORE}/*.cpp ${CORE}/*.inc)
if(NOT sources)
    message(FATAL_ERROR "no sources in ${CORE}")
endif()
set(outside "")
foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include ${includes})
        if(include MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
            if(CMAKE_MATCH_1 IN_LIST standard_headers)
                continue()
            endif()
        elseif(include MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)\"")
            set(found FALSE)
            foreach(directory ${CORE} ${ALLOWED})
                if(EXISTS ${directory}/${CMAKE_MATCH_1})
                    set(found TRUE)
                endif()
            endforeach()
            if(found)
                continue()
            endif()
        endif()
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" name "${include}")
        message("${source}: ${name}")
        string(APPEND outside " ${name}")
    endforeach()
endforeach()
if(outside)
    message(FATAL_ERROR "included from outside the standard library:${outside}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include only the standard library and one another")
