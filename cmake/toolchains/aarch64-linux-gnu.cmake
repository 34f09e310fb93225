# Cross-compiling for arm64 (the phones' processor) with Debian's cross compiler and the arm64
# multiarch -dev packages, which put their libraries in /usr/lib/aarch64-linux-gnu next to the
# machine's own. The programs built run here under qemu-user: tests and the asset generator alike.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Only the arm64 .pc files: the machine's own SDL must not be picked up for a target without it.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64 packages")

find_program(HULLCRAFT_QEMU_AARCH64 qemu-aarch64 REQUIRED)
# The leak checker cannot follow threads under the emulator (it stops every program at exit with a
# fatal error); leaks are checked by the dev build on this machine, the rest of ASan works here.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${HULLCRAFT_QEMU_AARCH64})

# Libraries and packages of the target only; programs (javac, the compilers) from the machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
