# Record and replay on the desktop program, offscreen with no display: a session is recorded from a
# fresh store, replayed from another fresh store to the state it ended at, and a recording whose end
# state was altered is reported as reaching somewhere else (exit status 3).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{XDG_DATA_HOME} "${WORK}/data")

function(run_game expect_status out_var)
  execute_process(COMMAND "${GAME}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 90)
  message(STATUS "${out}")
  if(NOT status EQUAL ${expect_status})
    message(FATAL_ERROR "hullcraft ${ARGN}: exit ${status}, expected ${expect_status}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_game(0 recorded --record "${WORK}/session.rec" --store "${WORK}/first.db" --screenshot "${WORK}/a.png" --frames 240)
if(NOT recorded MATCHES "recorded 240 frames")
  message(FATAL_ERROR "no recording reported: ${recorded}")
endif()

run_game(0 replayed --replay "${WORK}/session.rec" --store "${WORK}/second.db" --screenshot "${WORK}/b.png")
if(NOT replayed MATCHES "replayed 240 frames.*as recorded")
  message(FATAL_ERROR "the replay did not reach the recorded state: ${replayed}")
endif()

file(READ "${WORK}/session.rec" text)
string(REGEX REPLACE "end-state [0-9a-f]+" "end-state 0123456789abcdef" altered "${text}")
file(WRITE "${WORK}/altered.rec" "${altered}")
run_game(3 mismatch --replay "${WORK}/altered.rec" --store "${WORK}/third.db" --screenshot "${WORK}/c.png")
if(NOT mismatch MATCHES "but the recording ended at 0123456789abcdef")
  message(FATAL_ERROR "a different end state went unnoticed: ${mismatch}")
endif()

file(WRITE "${WORK}/broken.rec" "hullcraft-input 1\nframe-size 640 1136\ntouch-began 5 0 nowhere\n")
run_game(1 broken --replay "${WORK}/broken.rec" --store "${WORK}/fourth.db" --screenshot "${WORK}/d.png")

# A recording claiming 2^64 frames is refused at once with the limit it passes, not played for ever.
file(WRITE "${WORK}/endless.rec" "hullcraft-input 1\nframe-size 640 1136\nframes 18446744073709551615\n")
execute_process(COMMAND "${GAME}" --replay "${WORK}/endless.rec" --store "${WORK}/fifth.db" --screenshot "${WORK}/e.png"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 1 OR NOT err MATCHES "past the 5184000 frames")
  message(FATAL_ERROR "an endless recording was not refused (exit ${status}):\n${out}\n${err}")
endif()
