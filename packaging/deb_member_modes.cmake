# CPack step after the .deb is built: its three ar members (debian-binary and
# the control and data archives) become 0644, as dpkg-deb writes them. CPack
# gives them the modes of its scratch files, made under the builder's umask.
# An ar member's header is 60 bytes of text, its mode the octal number at 40,
# its size the decimal one at 48; the data follows, padded to an even size.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        continue()
    endif()
    file(SIZE "${package}" package_size)
    set(header_at 8)
    while(header_at LESS package_size)
        file(READ "${package}" header OFFSET ${header_at} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_at "${header_at} + 40")
        execute_process(COMMAND printf "%-8s" 100644
            COMMAND dd "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR header_at "${header_at} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
