# The cross-built tests run under Wine (CMAKE_CROSSCOMPILING_EMULATOR), each
# in a Wine prefix of its own, ended with its own Wine processes when the test
# ends. Booting prefixes side by side fails now and then on a cold or busy
# machine, so a CTest run boots one, once, and every test's prefix is a copy
# of it (tests/support/wine_run.sh). The copies are made next to it, in the
# run's own temporary folder, where they can share its files.
set(VYCHISLON_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
set(VYCHISLON_WINE_TEMPLATE ${VYCHISLON_WINE_DIR}/template)

# Three tries of a boot, each given its time, on a cold two-core machine.
add_test(NAME wine_prefix_boot COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --boot ${VYCHISLON_WINE_TEMPLATE})
add_test(NAME wine_prefix_remove COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop ${VYCHISLON_WINE_TEMPLATE})
set_tests_properties(wine_prefix_boot PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 800)
set_tests_properties(wine_prefix_remove PROPERTIES FIXTURES_CLEANUP wine_prefix TIMEOUT 60)

# vychislon_under_wine(TEST...): the tests make their prefixes as copies of
# the run's; called after their own ENVIRONMENT is set.
function(vychislon_under_wine)
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT
        VYCHISLON_WINE_TEMPLATE=${VYCHISLON_WINE_TEMPLATE} TMPDIR=${VYCHISLON_WINE_DIR})
endfunction()
