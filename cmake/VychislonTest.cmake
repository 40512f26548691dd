find_package(GTest REQUIRED)
include(GoogleTest)

# vychislon_gtest(NAME SOURCES ... LIBRARIES ...): one GoogleTest executable,
# its cases registered with CTest one by one.
function(vychislon_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
