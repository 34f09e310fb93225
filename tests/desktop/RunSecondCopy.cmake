# The desktop program started while another copy holds its save: it refuses with a clear message
# and a non-zero exit, and an export still reads the save in use. `flock` stands in for the first
# copy, holding the save's lock while the program runs. GAME is the program, WORK a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/store)
set(store ${WORK}/store/hullcraft.db)
find_program(FLOCK flock REQUIRED)

execute_process(COMMAND ${GAME} --lang en --store ${store} --screenshot ${WORK}/first.png --frames 2
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the first run failed: exit ${code}\n${out}\n${err}")
endif()

execute_process(COMMAND ${FLOCK} -o ${store}.lock ${GAME} --lang en --store ${store} --screenshot ${WORK}/second.png
                        --frames 2
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 3 OR NOT err MATCHES "already running with this saved game")
  message(FATAL_ERROR "a second copy was not refused: exit ${code}\n${out}\n${err}")
endif()
if(EXISTS ${WORK}/second.png)
  message(FATAL_ERROR "the second copy ran the game")
endif()

execute_process(COMMAND ${FLOCK} -o ${store}.lock ${GAME} --lang en --store ${store} --export-save ${WORK}/out.json
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/out.json)
  message(FATAL_ERROR "an export of the save in use failed: exit ${code}\n${out}\n${err}")
endif()
file(READ ${WORK}/out.json exported)
if(NOT exported MATCHES "\"bgsound\": true")
  message(FATAL_ERROR "the export did not read the save in use:\n${exported}")
endif()
