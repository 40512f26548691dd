# The compiler flags of the checks that compile without Qt (CheckWithoutQt,
# CheckBinds): a syntax check against INCLUDES alone, with FIRST read before
# the source when given (precompiled when FIRST.gch is usable).
set(flags -std=c++20 -fsyntax-only)
foreach(directory ${INCLUDES})
    list(APPEND flags -I${directory})
endforeach()
if(FIRST)
    list(APPEND flags -include ${FIRST})
endif()
