# The exact reference as a library, for the core's tests and for the fuzzer.
include_guard(GLOBAL)
find_library(GMPXX_LIBRARY gmpxx REQUIRED)
find_library(GMP_LIBRARY gmp REQUIRED)
add_library(vychislon_exact_reference STATIC
    ${CMAKE_CURRENT_LIST_DIR}/exact_reference.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exact_calculation.cpp)
target_include_directories(vychislon_exact_reference PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vychislon_exact_reference PUBLIC vychislon_core ${GMPXX_LIBRARY} ${GMP_LIBRARY})
# Tests that also hold the core against the reference look for this.
target_compile_definitions(vychislon_exact_reference PUBLIC VYCHISLON_EXACT_REFERENCE)
