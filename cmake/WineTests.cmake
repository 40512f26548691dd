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

# vychislon_wine_display_test(NAME [DPI N] [SHELL] COMMAND ...): a test whose
# Windows programs draw on an X server of its own
# (tests/support/run_on_display.py), at N pixels per inch when given (also
# what the window tests expect to see), with SHELL on Wine's virtual desktop
# with its taskbar, in a copy of the run's prefix.
function(vychislon_wine_display_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHELL" "DPI" "COMMAND")
    add_test(NAME ${name} COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/run_on_display.py ${arg_COMMAND})
    set(environment VYCHISLON_WINE_GUI=1)
    if(arg_DPI)
        list(APPEND environment VYCHISLON_WINE_DPI=${arg_DPI} VYCHISLON_EXPECTED_DPI=${arg_DPI})
    endif()
    if(arg_SHELL)
        list(APPEND environment VYCHISLON_WINE_SHELL=1)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 180)
    vychislon_under_wine(${name})
endfunction()
