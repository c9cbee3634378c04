# Builds the game for the browser with Debian's emscripten.
#
# Emscripten's cache lives in the build folder: it starts as links to the libraries Debian ships
# built, and whatever else emscripten needs is built there, never under /usr or the home folder.
# Its JavaScript tools find their node modules through NODE_PATH.
set(GLOAM_EM_SHIPPED /usr/share/emscripten)
if("$ENV{EM_CONFIG}" STREQUAL "")
  # Try-compile projects read this file too; they keep the settings of the first read.
  set(GLOAM_EM_CACHE ${CMAKE_BINARY_DIR}/emcache)
  if(NOT EXISTS ${GLOAM_EM_CACHE}/sysroot_install.stamp)
    execute_process(COMMAND cp -rs ${GLOAM_EM_SHIPPED}/cache/. ${GLOAM_EM_CACHE}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(READ ${GLOAM_EM_SHIPPED}/.emscripten GLOAM_EM_SETTINGS)
  file(WRITE ${CMAKE_BINARY_DIR}/emscripten.config
       "${GLOAM_EM_SETTINGS}\nFROZEN_CACHE = False\nCACHE = '${GLOAM_EM_CACHE}'\n")
  set(ENV{EM_CONFIG} ${CMAKE_BINARY_DIR}/emscripten.config)
  set(ENV{NODE_PATH} /usr/share/nodejs)
endif()
# The compiler and the linker run with the same settings at build time.
set(GLOAM_EM_ENV ${CMAKE_COMMAND} -E env EM_CONFIG=$ENV{EM_CONFIG} NODE_PATH=$ENV{NODE_PATH})
set(CMAKE_C_COMPILER_LAUNCHER ${GLOAM_EM_ENV})
set(CMAKE_CXX_COMPILER_LAUNCHER ${GLOAM_EM_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${GLOAM_EM_ENV})

include(${GLOAM_EM_SHIPPED}/cmake/Modules/Platform/Emscripten.cmake)
