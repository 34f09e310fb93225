# The desktop program started with neither HOME nor XDG_DATA_HOME: the saved game goes under the
# user's home from the password database, and a user with no entry there is refused with a message;
# never a folder relative to where it was started. Needs root to run the program as other users
# (as nobody, whose home in the database is /nonexistent, and as an id with no entry at all).
# GAME is the program, WORK a scratch folder it is started in.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(SETPRIV setpriv)
if(NOT uid STREQUAL "0" OR NOT SETPRIV)
  message("skipped: needs root and setpriv to start the program as another user")
  return()
endif()
execute_process(COMMAND getent passwd 65534 OUTPUT_VARIABLE nobody OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE ":" ";" nobody "${nobody}")
list(GET nobody 5 nobody_home)

function(run_as user)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HOME --unset=XDG_DATA_HOME
                          ${SETPRIV} --reuid=${user} --regid=${user} --clear-groups
                          ${GAME} --lang en --export-save ${WORK}/out.json
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(last_code ${code} PARENT_SCOPE)
  set(last_output "${out}${err}" PARENT_SCOPE)
endfunction()

# The build folder may be closed to other users (a home folder of mode 700): nothing to see then.
execute_process(COMMAND ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups ${GAME} --help
  RESULT_VARIABLE can_run OUTPUT_QUIET ERROR_QUIET)
if(NOT can_run EQUAL 0)
  message("skipped: another user cannot run ${GAME}")
  return()
endif()

run_as(65534)
if(NOT last_output MATCHES "${nobody_home}/.local/share/hullcraft/hullcraft.db")
  message(FATAL_ERROR "without HOME the save is not under the home from the password database:\n${last_output}")
endif()

run_as(54321)
if(NOT last_code EQUAL 1 OR NOT last_output MATCHES "there is no home folder to keep the saved game in")
  message(FATAL_ERROR "a user without a home is not refused (exit ${last_code}):\n${last_output}")
endif()
file(GLOB left ${WORK}/*)
if(left)
  message(FATAL_ERROR "files were made where the program was started: ${left}")
endif()
