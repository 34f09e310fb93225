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

# An empty save exports as a file with no values; a hand-made one then goes in.
run_game(0 --export-save ${WORK}/empty.json)
file(READ ${WORK}/empty.json empty)
if(NOT empty MATCHES "\"save_version\": 1")
  message(FATAL_ERROR "the export has no version:\n${empty}")
endif()
file(WRITE ${WORK}/mine.json
  "{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": 4242.5, \"first\": true, \"now_time\": 77}}")
run_game(0 --import-save ${WORK}/mine.json)
if(NOT last_output MATCHES "imported \\(3 values\\)")
  message(FATAL_ERROR "unexpected import message: ${last_output}")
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
