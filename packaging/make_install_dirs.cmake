# Install-time step: makes every missing directory on the way from the root
# of the installation to each of `install_dirs` (relative to the prefix),
# with mode 0755 whatever the umask. Directories that exist keep their mode:
# they belong to the system, not to this program.
foreach(dir IN LISTS install_dirs)
    set(path "$ENV{DESTDIR}")
    string(REPLACE "/" ";" parts "${CMAKE_INSTALL_PREFIX}/${dir}")
    foreach(part IN LISTS parts)
        if(part STREQUAL "")
            continue()
        endif()
        string(APPEND path "/${part}")
        if(NOT IS_DIRECTORY "${path}")
            file(MAKE_DIRECTORY "${path}")
            file(CHMOD "${path}" DIRECTORY_PERMISSIONS
                 OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
endforeach()
