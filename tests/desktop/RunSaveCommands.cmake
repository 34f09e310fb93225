# The desktop program's save commands end to end: export a saved game, refuse a bad file without
# touching the save, import the export back. GAME is the program, WORK a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(store ${WORK}/store/hullcraft.db)

function(run_game expect_code)
  execute_process(COMMAND ${GAME} --lang en --store ${store} ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expect_code)
    message(FATAL_ERROR "hullcraft ${ARGN}: exit ${code}, want ${expect_code}\n${out}\n${err}")
  endif()
  set(last_output "${out}${err}" PARENT_SCOPE)
endfunction()

# With no saved game yet there is nothing to export: refused, and no store is made on the way.
run_game(1 --export-save ${WORK}/empty.json)
if(NOT last_output MATCHES "no saved game" OR EXISTS ${WORK}/empty.json OR EXISTS ${store})
  message(FATAL_ERROR "an export without a saved game: ${last_output}")
endif()
# A file that lacks what every saved game holds is refused; a whole one goes in.
file(WRITE ${WORK}/partial.json
  "{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": 4242.5, \"first\": true}}")
run_game(1 --import-save ${WORK}/partial.json)
if(NOT last_output MATCHES "lacks values every saved game has")
  message(FATAL_ERROR "unexpected refusal: ${last_output}")
endif()
file(WRITE ${WORK}/mine.json
  "{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": 4242.5, \"first\": true, \"now_time\": 77, "
  "\"bgsound\": true, \"effectsound\": true, \"vibrate\": false, \"push\": true, \"now_distance\": 12.5}}")
run_game(0 --import-save ${WORK}/mine.json)
if(NOT last_output MATCHES "imported \\(8 values\\)")
  message(FATAL_ERROR "unexpected import message: ${last_output}")
endif()

# An export onto a folder or a pipe is refused and leaves it as it was.
file(MAKE_DIRECTORY ${WORK}/folder.json)
run_game(1 --export-save ${WORK}/folder.json)
if(NOT last_output MATCHES "is a folder" OR NOT IS_DIRECTORY ${WORK}/folder.json)
  message(FATAL_ERROR "an export onto a folder: ${last_output}")
endif()
execute_process(COMMAND mkfifo ${WORK}/pipe.json RESULT_VARIABLE made)
if(made EQUAL 0)
  run_game(1 --export-save ${WORK}/pipe.json)
  execute_process(COMMAND test -p ${WORK}/pipe.json RESULT_VARIABLE still_pipe)
  if(NOT last_output MATCHES "is a pipe" OR NOT still_pipe EQUAL 0)
    message(FATAL_ERROR "an export onto a pipe: ${last_output}")
  endif()
endif()

file(WRITE ${WORK}/bad.json "{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": -5}}")
run_game(1 --import-save ${WORK}/bad.json)
if(NOT last_output MATCHES "nothing was changed")
  message(FATAL_ERROR "the refusal does not say nothing changed: ${last_output}")
endif()
run_game(1 --import-save ${WORK}/missing.json)

run_game(0 --export-save ${WORK}/after.json)
file(READ ${WORK}/after.json after)
if(NOT after MATCHES "\"money\": 4242.5" OR NOT after MATCHES "\"now_time\": 77")
  message(FATAL_ERROR "the saved game is not the imported one:\n${after}")
endif()
