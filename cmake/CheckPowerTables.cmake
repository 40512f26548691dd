# Writes the power-of-ten tables afresh with the generator and fails when
# they differ from the ones the core compiles.
#   cmake -DPYTHON=... -DGENERATOR=.../gen_pow10_tables.py -DTABLES=<dir of the .inc files>
#         -DWORK=<scratch dir> -P CheckPowerTables.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
foreach(table read print)
    set(committed ${TABLES}/${table}_powers.inc)
    set(regenerated ${WORK}/${table}_powers.inc)
    execute_process(COMMAND ${PYTHON} ${GENERATOR} ${table}
                    OUTPUT_FILE ${regenerated} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${GENERATOR} ${table} failed: ${failed}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${committed} ${regenerated}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${committed} is not what the generator writes; compare it with ${regenerated}")
    endif()
    message(STATUS "${table}_powers.inc is what the generator writes")
endforeach()
