# One date for every time the build records, so that the same source gives
# the same files whenever and wherever it is built: SOURCE_DATE_EPOCH from
# the environment, else the last commit's time, else (a source tree without
# its history) a fixed date. VYCHISLON_SOURCE_DATE_EPOCH holds it.
#
# It reaches Qt's resource compiler, which records each file's time, through
# the custom commands' launcher; the PE writer of objcopy through the
# debug-information split (SplitDebugInfo.cmake); the packages through
# CPack's pre-build step (packaging/stage_file_times.cmake). The Debian
# package's documents carry the release's date, from CHANGELOG.md
# (packaging/release_notes.cmake). The Windows linker is
# told to write no time stamp at all.
set(no_history_date 1767225600)  # 2026-01-01 00:00:00 UTC
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(VYCHISLON_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(VYCHISLON_SOURCE_DATE_EPOCH ${no_history_date})
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_status ERROR_QUIET)
        if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
            set(VYCHISLON_SOURCE_DATE_EPOCH ${commit_time})
        endif()
        # A new commit or checkout configures again, with its date.
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${git_dir}/logs/HEAD")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
        endif()
    endif()
endif()
if(NOT VYCHISLON_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${VYCHISLON_SOURCE_DATE_EPOCH}\", not seconds since 1970")
endif()

# For string(TIMESTAMP) while configuring.
set(ENV{SOURCE_DATE_EPOCH} ${VYCHISLON_SOURCE_DATE_EPOCH})
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VYCHISLON_SOURCE_DATE_EPOCH}")
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
