# Run by CPack on the staged files before it packages them: the program's .comment section (the
# compilers' version strings) serves nothing installed, so it goes before the debug split and strip.
find_program(objcopy objcopy REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER staged INCLUDE REGEX "/(games|bin)/hullcraft$")
set(programs ${staged})
foreach(program ${programs})
  execute_process(COMMAND "${objcopy}" --remove-section=.comment "${program}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "objcopy could not remove the .comment section of ${program}")
  endif()
endforeach()
