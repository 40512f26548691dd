# Cross-building for 64-bit ARM Linux with Debian's aarch64 compilers, against
# the arm64 libraries that Debian's multiarch installs beside the host's
# (qt6-base-dev:arm64 and the rest under /usr/lib/aarch64-linux-gnu). Qt's
# code generators, moc and rcc, are the host's own. CTest runs what is built
# under qemu's user-mode emulator, which finds the arm64 loader and libraries
# in the host's root.
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
