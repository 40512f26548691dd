# The compilers' and linkers' protections for everything built here.
#
# On Linux, Debian's own hardening flags as dpkg-buildflags gives them with
# every feature on (stack protector, the C library's fortified functions,
# read-only relocations with immediate binding), plus the stack clash and
# control-flow protections that Debian 12's dpkg-buildflags leaves out: on
# x86-64 Intel's CET (indirect branch tracking and the shadow stack), on
# arm64 its counterparts, branch target identification and return address
# signing, which GCC refuses to take as -fcf-protection for that CPU.
# Its -g and -O2 are dropped: the build type chooses the optimisation, and
# the debug information comes with the file prefix maps (SplitDebugInfo.cmake).
# CMake reads CXXFLAGS and LDFLAGS from the environment but not CPPFLAGS, so
# the flags are asked for by name and added here.
#
# The fortified functions at level 3, as Debian 13 has them: at Debian 12's
# level 2 only calls on objects of a size known while compiling are checked,
# and in the program every such call is one the compiler proves in bounds, so
# it calls no checked function at all; level 3 also checks the calls into
# buffers sized at run time (strings, vectors), where an overflow could be.
# They are left out where they cannot work or only get in the way: without
# the optimiser (a Debug build) the C library warns that it cannot fortify,
# and under the sanitizers, whose own checks of the same calls are the
# stricter ones, the fortified variants bypass their interceptors.
#
# On Windows, mingw-w64's stack protector and fortified functions (level 2,
# its highest), whose run time, libssp, links statically. The image flags
# that let Windows move the program, keep its data from running and use the
# whole 64-bit address space are the linker's defaults, stated so that they
# stay.
set(fortify ON)
if(VYCHISLON_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(fortify OFF)
endif()

if(WIN32)
    add_compile_options(-fstack-protector-strong $<$<BOOL:${fortify}>:-D_FORTIFY_SOURCE=2>)
    add_link_options(-fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
    return()
endif()

# The file prefix maps dpkg-buildflags adds name the folder CMake runs in;
# SplitDebugInfo.cmake maps the source and the build folders instead.
set(no_file_prefix_maps reproducible=-fixfilepath,-fixdebugpath)
if(fortify)
    set(buildflags_options "DEB_BUILD_MAINT_OPTIONS=hardening=+all ${no_file_prefix_maps}"
        DEB_CPPFLAGS_MAINT_STRIP=-D_FORTIFY_SOURCE=2 DEB_CPPFLAGS_MAINT_APPEND=-D_FORTIFY_SOURCE=3)
else()
    set(buildflags_options "DEB_BUILD_MAINT_OPTIONS=hardening=+all,-fortify ${no_file_prefix_maps}")
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${buildflags_options} "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
endforeach()
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(control_flow_protection -mbranch-protection=standard)
else()
    set(control_flow_protection -fcf-protection)
endif()
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS} -fstack-clash-protection ${control_flow_protection})
add_link_options(${debian_LDFLAGS})
