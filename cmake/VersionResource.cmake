# vychislon_version_resource(TARGET DESCRIPTION): the version information of
# the Windows program TARGET (version_info.rc.in), with DESCRIPTION as the
# file's description. Needs the RC language and License.cmake.
function(vychislon_version_resource target description)
    set(file_description "${description}")
    set(file_name ${target}${CMAKE_EXECUTABLE_SUFFIX})
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}_version.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_info.rc.in ${resource} @ONLY)
    target_sources(${target} PRIVATE ${resource})
endfunction()
