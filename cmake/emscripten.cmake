# Builds the game for the browser with Debian's emscripten.
#
# Emscripten's cache lives in the build folder: it starts as links to the libraries Debian ships
# built, and whatever else emscripten needs is built there, never under /usr or the home folder.
# Debian's settings file is used as it is; the cache's place comes from emscripten's own
# environment variables, so loading this file writes no settings of its own. Its JavaScript tools
# find their node modules through NODE_PATH.
set(GLOAM_EM_SHIPPED /usr/share/emscripten)
set(GLOAM_EM_CACHE ${CMAKE_BINARY_DIR}/emcache)
# Try-compile projects load this file again from a folder of their own: they keep the first cache.
if("$ENV{EM_CACHE}" STREQUAL "")
  set(ENV{EM_CACHE} ${GLOAM_EM_CACHE})
endif()
# An empty value is false to emscripten: the cache may grow.
set(ENV{EM_FROZEN_CACHE} "")
set(ENV{NODE_PATH} /usr/share/nodejs)
# The compiler checks need the shipped libraries, so the cache is laid out before the first of
# them, once per build folder.
if(NOT EXISTS $ENV{EM_CACHE}/sysroot_install.stamp)
  execute_process(COMMAND cp -rs ${GLOAM_EM_SHIPPED}/cache/. $ENV{EM_CACHE} COMMAND_ERROR_IS_FATAL ANY)
endif()
# The compiler and the linker run with the same settings at build time.
set(GLOAM_EM_ENV ${CMAKE_COMMAND} -E env EM_CACHE=$ENV{EM_CACHE} EM_FROZEN_CACHE=
                 NODE_PATH=$ENV{NODE_PATH})
set(CMAKE_C_COMPILER_LAUNCHER ${GLOAM_EM_ENV})
set(CMAKE_CXX_COMPILER_LAUNCHER ${GLOAM_EM_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${GLOAM_EM_ENV})

include(${GLOAM_EM_SHIPPED}/cmake/Modules/Platform/Emscripten.cmake)
