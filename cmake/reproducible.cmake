# The same commit gives the same bytes wherever and whenever it is built: the compilers write no
# source or build folder into what they make (the source folder reads as ".", so a build folder
# inside it reads the same in every checkout), and the Windows linker stamps no link time into
# the executable's header. Dates come from SOURCE_DATE_EPOCH, which scripts/release takes from
# the last commit. Debug builds keep their full paths for the debugger.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
                      "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
endif()
if(MINGW)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
