# Run by CPack on the staged files, before they are packed: the executable, stripped already,
# also loses the compilers' .comment section, as Debian's own packaging tools do.
file(GLOB_RECURSE GLOAM_STAGED_GAME "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/gloam")
foreach(executable IN LISTS GLOAM_STAGED_GAME)
  execute_process(COMMAND ${CPACK_GLOAM_OBJCOPY} --remove-section=.comment ${executable}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
