# The manual page gloam(6), with the version from project() and the installed data folder, the
# changelog and the copyright file. The first two are installed compressed (gzip -9n, so the same
# text gives the same bytes) where gzip is at hand.
set(GLOAM_MANUAL ${PROJECT_BINARY_DIR}/gloam.6)
configure_file(man/gloam.6.in ${GLOAM_MANUAL} @ONLY)
configure_file(packaging/changelog ${PROJECT_BINARY_DIR}/changelog COPYONLY)
find_program(GLOAM_GZIP gzip)

function(gloam_install_text file destination)
  if(NOT GLOAM_GZIP)
    install(FILES ${file} DESTINATION ${destination})
    return()
  endif()
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${file}.gz
                     COMMAND ${GLOAM_GZIP} -9nkf ${file}
                     DEPENDS ${file}
                     COMMENT "Compressing ${name}")
  add_custom_target(gloam_compress_${name} ALL DEPENDS ${file}.gz)
  install(FILES ${file}.gz DESTINATION ${destination})
endfunction()

gloam_install_text(${GLOAM_MANUAL} ${CMAKE_INSTALL_MANDIR}/man6)
gloam_install_text(${PROJECT_BINARY_DIR}/changelog ${CMAKE_INSTALL_DATAROOTDIR}/doc/gloam)

# Debian's copyright file is LICENSE in the machine-readable format: the holder from its
# copyright line, its terms indented, each blank line a lone dot. It stays uncompressed.
file(READ LICENSE GLOAM_LICENCE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" GLOAM_COPYRIGHT "${GLOAM_LICENCE}")
set(GLOAM_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n\n" "" GLOAM_LICENCE_TERMS "${GLOAM_LICENCE}")
string(STRIP "${GLOAM_LICENCE_TERMS}" GLOAM_LICENCE_TERMS)
string(REPLACE "\n" "\n " GLOAM_LICENCE_TERMS " ${GLOAM_LICENCE_TERMS}")
string(REPLACE "\n \n" "\n .\n" GLOAM_LICENCE_TERMS "${GLOAM_LICENCE_TERMS}")
configure_file(packaging/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/gloam)
