# Builds the Windows game from Debian with mingw-w64 (g++-mingw-w64-x86-64-posix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GLOAM_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GLOAM_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GLOAM_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GLOAM_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GLOAM_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable: no mingw runtime DLLs to ship beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
