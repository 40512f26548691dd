# vychislon_version_resource(TARGET DESCRIPTION): the version information of
# the Windows program TARGET (version_info.rc.in), with DESCRIPTION as the
# file's description; its original file name is the one the packages ship it
# as (the target's property VYCHISLON_SHIPPED_NAME, set before this call),
# else the built file's. Needs the RC language and License.cmake.
function(vychislon_version_resource target description)
    set(file_description "${description}")
    set(internal_name ${target})
    get_target_property(file_name ${target} VYCHISLON_SHIPPED_NAME)
    if(NOT file_name)
        set(file_name ${target}${CMAKE_EXECUTABLE_SUFFIX})
    endif()
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}_version.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_info.rc.in ${resource} @ONLY)
    target_sources(${target} PRIVATE ${resource})
endfunction()
