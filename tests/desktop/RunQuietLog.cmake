# The log a player sees: a short run prints nothing at all; with ALSA pointed at a sound device that
# does not exist it prints the one line that says so, and none of ALSA's own; --verbose adds the
# debug lines. Inputs: GAME, WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{XDG_DATA_HOME} "${WORK}/data")

function(run_game out)
  execute_process(COMMAND "${GAME}" --screenshot "${WORK}/out.png" --store "${WORK}/store.db" --frames 30 ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 90)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "hullcraft ${ARGN} failed (${result}):\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(ENV{SDL_AUDIODRIVER} dummy)
run_game(quiet --scene game)
if(NOT quiet STREQUAL "")
  message(FATAL_ERROR "a short run is not quiet:\n${quiet}")
endif()

set(ENV{SDL_AUDIODRIVER} alsa)
set(ENV{AUDIODEV} hullcraft_no_such_device)
run_game(silent)
if(NOT silent STREQUAL "[hullcraft warning] no sound device found: the game plays without sound\n")
  message(FATAL_ERROR "without a sound device the log is not the one line that says so:\n${silent}")
endif()

run_game(verbose --verbose)
if(NOT verbose MATCHES "\\[hullcraft debug\\] audio: " OR NOT verbose MATCHES "\\[hullcraft info\\] assets: ")
  message(FATAL_ERROR "--verbose does not add the debug lines:\n${verbose}")
endif()
if(verbose MATCHES "ALSA lib")
  message(FATAL_ERROR "ALSA's own lines reach the terminal:\n${verbose}")
endif()
