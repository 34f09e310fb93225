# Installs the build into a temporary DESTDIR, checks the layout a Linux desktop expects, then runs
# the installed program from there (not from the build) offscreen and checks its first screen.
# Inputs: BUILD, WORK, CHECKER, BINDIR, APP_ID, VERSION, ICON_SIZES and CHECK_ARGS (lists with "|"
# between their items).
string(REPLACE "|" ";" icon_sizes "${ICON_SIZES}")
string(REPLACE "|" ";" check_args "${CHECK_ARGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/run" "${WORK}/home")
set(root "${WORK}/root")
set(prefix "${root}/usr")

set(ENV{DESTDIR} "${root}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr
  RESULT_VARIABLE install_result
  OUTPUT_VARIABLE install_output ERROR_VARIABLE install_output)
unset(ENV{DESTDIR})
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${install_result}):\n${install_output}")
endif()

set(expected
  ${BINDIR}/hullcraft
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/man/man6/hullcraft.6.gz
  share/doc/hullcraft/copyright
  share/doc/hullcraft-data/copyright
  share/hullcraft/data/en/game_text_en.xml
  share/hullcraft/data/ko/game_text_ko.xml
  share/hullcraft/data/jp/game_text_jp.xml
  share/hullcraft/assets/images/ui/hullcraft_ui.png
  share/hullcraft/assets/images/ui/hullcraft_ui.plist
  share/hullcraft/assets/fonts/Expansivabold.ttf.fcpattern
  share/hullcraft/assets/fonts/DaumSemiBold.ttf.fcpattern)
foreach(size ${icon_sizes})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/hullcraft.png)
endforeach()
set(missing)
foreach(file ${expected})
  if(NOT EXISTS "${prefix}/${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()
# Build-only files stay out of the install.
foreach(file share/hullcraft/assets/assetgen.stamp share/hullcraft/assets/assetgen.index share/hullcraft/data/assets.xml
             share/hullcraft/assets/icons)
  if(EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install holds the build-only ${file}")
  endif()
endforeach()
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "the install lacks:\n  ${missing}")
endif()
# The fonts are the system's own, found through fontconfig: no copy of one is installed.
file(GLOB_RECURSE font_files "${prefix}/share/hullcraft/*.ttf" "${prefix}/share/hullcraft/*.otf" "${prefix}/share/hullcraft/*.ttc")
if(font_files)
  message(FATAL_ERROR "the install holds font files the system already has: ${font_files}")
endif()

# Each icon is a picture of the size its theme folder names.
foreach(size ${icon_sizes})
  execute_process(
    COMMAND "${CHECKER}" "${prefix}/share/icons/hicolor/${size}x${size}/apps/hullcraft.png" --size ${size} ${size}
            --colours 8
    RESULT_VARIABLE icon_result OUTPUT_VARIABLE icon_output ERROR_VARIABLE icon_output)
  if(NOT icon_result EQUAL 0)
    message(FATAL_ERROR "the ${size}x${size} icon is wrong:\n${icon_output}")
  endif()
endforeach()

# A clean environment: no display, a fresh home, and a working folder with nothing in it, so the
# program can only find its files from where it was installed.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{HOME} "${WORK}/home")
unset(ENV{XDG_DATA_HOME})
set(game "${prefix}/${BINDIR}/hullcraft")
execute_process(COMMAND "${game}" --version RESULT_VARIABLE version_result OUTPUT_VARIABLE version_output
                ERROR_VARIABLE version_output TIMEOUT 30)
if(NOT version_result EQUAL 0 OR NOT version_output STREQUAL "hullcraft ${VERSION}\n")
  message(FATAL_ERROR "the installed hullcraft --version said (${version_result}) \"${version_output}\", "
                      "not \"hullcraft ${VERSION}\"")
endif()

# A player's run prints nothing when nothing is wrong.
set(shot "${WORK}/first-screen.png")
execute_process(
  COMMAND "${game}" --screenshot "${shot}" --frames 30
  WORKING_DIRECTORY "${WORK}/run"
  RESULT_VARIABLE game_result
  OUTPUT_VARIABLE quiet_output ERROR_VARIABLE quiet_output
  TIMEOUT 90)
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "the installed hullcraft --screenshot failed (${game_result}):\n${quiet_output}")
endif()
if(NOT quiet_output STREQUAL "")
  message(FATAL_ERROR "the installed program's log is not quiet by default:\n${quiet_output}")
endif()

# --verbose tells where it found its files.
execute_process(
  COMMAND "${game}" --verbose --screenshot "${WORK}/verbose.png" --frames 1
  WORKING_DIRECTORY "${WORK}/run"
  RESULT_VARIABLE game_result
  OUTPUT_VARIABLE game_output ERROR_VARIABLE game_output
  TIMEOUT 90)
message(STATUS "${game_output}")
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "the installed hullcraft --verbose --screenshot failed (${game_result})")
endif()
if(game_output MATCHES "placeholder|is missing|not next to the program")
  message(FATAL_ERROR "the installed program did not find all of its files (see its log above)")
endif()
if(NOT game_output MATCHES "assets: ${prefix}/share/hullcraft/assets")
  message(FATAL_ERROR "the installed program does not read the assets it was installed with")
endif()
if(NOT EXISTS "${WORK}/home/.local/share/hullcraft")
  message(FATAL_ERROR "the installed program kept its saved game somewhere other than ~/.local/share/hullcraft")
endif()

execute_process(
  COMMAND "${CHECKER}" "${shot}" ${check_args}
  RESULT_VARIABLE check_result
  OUTPUT_VARIABLE check_output ERROR_VARIABLE check_output
  TIMEOUT 60)
message(STATUS "${check_output}")
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the installed program's first screen is not a real screen")
endif()
