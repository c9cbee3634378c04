# The Debian package, made by `cpack -G DEB` from what `cmake --install` installs (see
# scripts/package). It lays out the files as the prefix and GLOAM_INSTALL_* say, so the
# executable finds its installed cues where the package puts them.
set(CPACK_PACKAGE_NAME gloam)
set(CPACK_PACKAGE_VENDOR "The gloam developers")
set(CPACK_PACKAGE_CONTACT "Gloam maintainers <maintainers@users.noreply.c-seed-90fc1a40.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based horror-comedy text adventure for the console")
set(CPACK_PACKAGE_DESCRIPTION
    "You are a gloamer dropped into drevane's labyrinth: 25 to 150 levels of enemies
and items, with the final boss waiting on the last level. Fight, look around,
equip and use what you find, rest, and keep your four gauges above zero.
Every choice is a numbered menu; short sound cues go with the events.
A seed replays the same world on every platform.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
# The folders of the package have Debian's modes whatever the umask of whoever packs it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GLOAM_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_comment.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the libraries the executable links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The cues sound through SDL2_mixer, which the game can do without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-mixer-2.0-0")

include(CPack)
