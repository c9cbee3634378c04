# Builds the game for the browser with Debian's emscripten, with Debian's settings as they are:
# loading this file writes nothing. The compiler checks run on the libraries Debian ships built;
# the project's own build gets a cache of its own in the build folder (CMakeLists.txt), where
# whatever else emscripten needs is built, never under /usr or the home folder. Emscripten's
# JavaScript tools find their node modules through NODE_PATH.
set(GLOAM_EM_SHIPPED /usr/share/emscripten)
set(ENV{NODE_PATH} /usr/share/nodejs)
include(${GLOAM_EM_SHIPPED}/cmake/Modules/Platform/Emscripten.cmake)
