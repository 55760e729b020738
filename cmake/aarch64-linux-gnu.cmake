# Cross build for ARM64 Linux against the sysroot of scripts/setup-arm64; the
# test programs run under qemu-user (called directly: binfmt is not mounted).
#   cmake -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT KNOCK_ARM64_SYSROOT)
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/setup-arm64 --print
                  OUTPUT_VARIABLE KNOCK_ARM64_SYSROOT OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(CMAKE_SYSROOT ${KNOCK_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${KNOCK_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${KNOCK_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${KNOCK_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${KNOCK_ARM64_SYSROOT})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${KNOCK_ARM64_SYSROOT})
# The sysroot's own libraries, found at link time through their run paths.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${KNOCK_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu -Wl,-rpath-link,${KNOCK_ARM64_SYSROOT}/lib/aarch64-linux-gnu")
