if(WIN32)
    # Debian packages GoogleTest built for Linux only, and its sources, which
    # build for any target (and name their targets GTest::gtest, ...).
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    include(${CMAKE_CURRENT_LIST_DIR}/WineTests.cmake)
else()
    # For another Linux CPU too, built for it (libgtest-dev:arm64).
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# vychislon_gtest(NAME SOURCES ... LIBRARIES ...): one GoogleTest executable,
# its cases registered with CTest one by one. A cross-built one is one CTest
# test: listing its cases would run it under the emulator (Wine, qemu) while
# building.
function(vychislon_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
        if(WIN32)
            vychislon_under_wine(${name})
        endif()
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()

# vychislon_qtest(NAME SOURCES ... LIBRARIES ... [REAL_DISPLAY] [WINDOW_MANAGERS ...]):
# one Qt Test executable, run on Qt's offscreen platform, or with REAL_DISPLAY on a
# private X server of its own, for what only real input through XTest shows;
# with WINDOW_MANAGERS on such a server once under each window manager named
# (openbox, i3), as the test NAME_MANAGER.
function(vychislon_qtest name)
    cmake_parse_arguments(ARG "REAL_DISPLAY" "" "SOURCES;LIBRARIES;ENVIRONMENT;WINDOW_MANAGERS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(ARG_WINDOW_MANAGERS)
        foreach(manager ${ARG_WINDOW_MANAGERS})
            add_test(NAME ${name}_${manager} COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/run_on_display.py
                     --window-manager ${manager} $<TARGET_FILE:${name}>)
            set_tests_properties(${name}_${manager} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;${ARG_ENVIRONMENT}"
                                 TIMEOUT 120)
        endforeach()
    elseif(ARG_REAL_DISPLAY)
        add_test(NAME ${name} COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/run_on_display.py
                 $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;${ARG_ENVIRONMENT}" TIMEOUT 120)
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}" TIMEOUT 120)
    endif()
endfunction()

# vychislon_test_locale(TARGET NAME CHARSET): the C library locale
# NAME.CHARSET made by TARGET into the build tree's folder of test locales,
# VYCHISLON_TEST_LOCALES, which a test is given as LOCPATH: a test needs no
# locale of the system's.
set(VYCHISLON_TEST_LOCALES ${CMAKE_BINARY_DIR}/locales)
function(vychislon_test_locale target name charset)
    set(folder ${VYCHISLON_TEST_LOCALES}/${name}.${charset})
    add_custom_command(OUTPUT ${folder}/LC_CTYPE
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VYCHISLON_TEST_LOCALES}
        COMMAND localedef -i ${name} -f ${charset} ${folder}
        COMMENT "Making the ${name}.${charset} test locale")
    add_custom_target(${target} ALL DEPENDS ${folder}/LC_CTYPE)
endfunction()
