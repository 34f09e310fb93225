# One screenshot test: the desktop program draws offscreen with no display, a fresh store and data
# folder, then the checker reads the PNG. Lists come in with "|" between their items.
string(REPLACE "|" ";" game_args "${GAME_ARGS}")
string(REPLACE "|" ";" check_args "${CHECK_ARGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{XDG_DATA_HOME} "${WORK}/data")
set(shot "${WORK}/out.png")

execute_process(
  COMMAND "${GAME}" --screenshot "${shot}" --store "${WORK}/store.db" ${game_args}
  RESULT_VARIABLE game_result
  OUTPUT_VARIABLE game_output ERROR_VARIABLE game_output
  TIMEOUT 90)
message(STATUS "${game_output}")
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "hullcraft --screenshot failed (${game_result})")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "hullcraft wrote no ${shot}")
endif()

execute_process(
  COMMAND "${CHECKER}" "${shot}" ${check_args}
  RESULT_VARIABLE check_result
  OUTPUT_VARIABLE check_output ERROR_VARIABLE check_output
  TIMEOUT 60)
message(STATUS "${check_output}")
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot does not show what it should")
endif()
