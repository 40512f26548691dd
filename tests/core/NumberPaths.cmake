# The comparison of the x87 Number with the portable one, for the core's
# tests and for the fuzzer; built where the CPU has the x87.
include_guard(GLOBAL)
add_library(vychislon_number_paths STATIC ${CMAKE_CURRENT_LIST_DIR}/number_paths_comparison.cpp)
target_include_directories(vychislon_number_paths PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vychislon_number_paths PUBLIC vychislon_core)
# Tests that also hold the two Numbers to each other look for this.
target_compile_definitions(vychislon_number_paths PUBLIC VYCHISLON_NUMBER_PATHS)
