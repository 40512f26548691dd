# The cross-built tests run under Wine (CMAKE_CROSSCOMPILING_EMULATOR) in one
# prefix per CTest run: made by the first test, shared by the tests of the run
# whatever their parallelism, and removed with its Wine processes by the last.
set(VYCHISLON_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)

add_test(NAME wine_prefix_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start ${VYCHISLON_WINEPREFIX})
add_test(NAME wine_prefix_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop ${VYCHISLON_WINEPREFIX})
set_tests_properties(wine_prefix_start PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 120)
set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix TIMEOUT 60)

# vychislon_under_wine(TEST...): the tests run in the run's prefix.
function(vychislon_under_wine)
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT VYCHISLON_WINEPREFIX=${VYCHISLON_WINEPREFIX})
endfunction()
