# Debug information for every build, with no folder name in it, and the
# programs we ship stripped of it: the debug file stays in the build tree
# beside the program, which names it in its .gnu_debuglink, so a debugger or
# a symboliser still finds it for a crash.
#
# Both folders become ".": a source file is then named from the source
# folder's top and a generated one from the build folder's, so a debugger
# given the two folders finds both. GCC applies the last matching map, so the
# build folder's, which may lie inside the source folder, comes second.
add_compile_options(-g "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
# moc's files include the header they were made from by its path relative to
# them, "../../../src/...", which spells out where the build folder lies from
# the source folder; with a path prefix they name it from an include
# directory, as the sources do.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# vychislon_split_debug_info(TARGET): TARGET's debug information moves to
# TARGET's base name .debug beside it, and TARGET is stripped, without the
# compiler's version note, as Debian's own packages are. objcopy writes a PE
# file's time stamp, so it gets the build's date. Sanitizer builds keep their
# symbols in place for the sanitizers' reports.
function(vychislon_split_debug_info target)
    if(VYCHISLON_SANITIZE)
        return()
    endif()
    set(program $<TARGET_FILE:${target}>)
    set(debug_file $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.debug)
    set(objcopy ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VYCHISLON_SOURCE_DATE_EPOCH} ${CMAKE_OBJCOPY})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${objcopy} --only-keep-debug ${program} ${debug_file}
        COMMAND ${objcopy} --strip-all --remove-section=.comment --add-gnu-debuglink=${debug_file} ${program}
        VERBATIM)
endfunction()
