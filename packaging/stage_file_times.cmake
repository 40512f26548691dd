# CPack step before a package is built: every staged file and directory
# takes the build's date, CPACK_VYCHISLON_SOURCE_DATE_EPOCH, and so do the
# archives CPack writes, which read SOURCE_DATE_EPOCH, so that a package
# records no time of its build. NSIS stores each file's time as it finds it.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_VYCHISLON_SOURCE_DATE_EPOCH})
execute_process(
    COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch --no-dereference
            --date=@${CPACK_VYCHISLON_SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
# A ZIP entry's time is a local time, which would be the builder's time
# zone's: the archives are written in UTC's.
set(ENV{TZ} UTC0)
