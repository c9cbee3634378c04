# The manual page gloam(6), with the version from project() and the installed data folder, and
# the changelog. Both are installed compressed (gzip -9n, so the same text gives the same bytes)
# where gzip is at hand.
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
