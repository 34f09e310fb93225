# Builds the Debian packages of this build with CPack into a temporary folder and checks them as a
# packager and apt would: the program package and its architecture-independent data package with
# their dependencies and files, the split debug information, lintian (any error or warning tag
# fails), the software-centre entry with appstreamcli, and the unpacked program's --version.
# Inputs: BUILD, WORK, CPACK, VERSION, BINDIR, APP_ID, LINTIAN and APPSTREAMCLI (empty when missing).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${CPACK}" -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${WORK}"
  RESULT_VARIABLE cpack_result
  OUTPUT_VARIABLE cpack_output ERROR_VARIABLE cpack_output)
if(NOT cpack_result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${cpack_result}):\n${cpack_output}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(game_deb "${WORK}/hullcraft_${VERSION}_${arch}.deb")
set(data_deb "${WORK}/hullcraft-data_${VERSION}_all.deb")
file(GLOB debug_debs "${WORK}/hullcraft-dbgsym_${VERSION}_${arch}.*deb")
foreach(deb "${game_deb}" "${data_deb}")
  if(NOT EXISTS "${deb}")
    file(GLOB made "${WORK}/*.*deb")
    message(FATAL_ERROR "cpack did not make ${deb} (it made: ${made}):\n${cpack_output}")
  endif()
endforeach()
list(LENGTH debug_debs debug_count)
if(NOT debug_count EQUAL 1)
  message(FATAL_ERROR "cpack made no hullcraft-dbgsym package for the debug information:\n${cpack_output}")
endif()

function(deb_field deb field out)
  execute_process(COMMAND dpkg-deb --field "${deb}" ${field} OUTPUT_VARIABLE value RESULT_VARIABLE result
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${deb}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(deb_contents deb out)
  execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE value RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot list ${deb}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(problems)
deb_field("${game_deb}" Depends depends)
deb_field("${data_deb}" Architecture data_arch)
deb_field("${game_deb}" Maintainer maintainer)
deb_field("${game_deb}" Recommends recommends)
if(NOT recommends MATCHES "(^|[ ,])xfonts-base([ ,(]|$)")
  list(APPEND problems "no recommendation of xfonts-base, the fonts of the message boxes")
endif()
message(STATUS "Depends: ${depends}")
foreach(package libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libpugixml1v5
                libfontconfig1 fonts-dejavu-core fonts-nanum fonts-ipafont-gothic)
  if(NOT depends MATCHES "(^|[ ,])${package}([ ,(]|$)")
    list(APPEND problems "no dependency on ${package}")
  endif()
endforeach()
# Message boxes are SDL's own: no dialog program is needed.
foreach(package zenity kdialog yad x11-utils)
  if(depends MATCHES "(^|[ ,])${package}([ ,(]|$)")
    list(APPEND problems "a dependency on the dialog program ${package}")
  endif()
endforeach()
if(NOT depends MATCHES "(^|[ ,])hullcraft-data \\(= ${VERSION}\\)")
  list(APPEND problems "hullcraft does not depend on hullcraft-data (= ${VERSION})")
endif()
if(NOT data_arch STREQUAL "all")
  list(APPEND problems "hullcraft-data is for ${data_arch}, not for all architectures")
endif()
if(maintainer MATCHES "localhost" OR NOT maintainer MATCHES "<[^@>]+@[^>]+\\.[a-z]+>")
  list(APPEND problems "the maintainer field \"${maintainer}\" is not a reachable address")
endif()

deb_contents("${game_deb}" game_files)
deb_contents("${data_deb}" data_files)
foreach(file ./usr/${BINDIR}/hullcraft ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/man/man6/hullcraft.6.gz
             ./usr/share/icons/hicolor/48x48/apps/hullcraft.png ./usr/share/doc/hullcraft/copyright
             ./usr/share/doc/hullcraft/changelog.gz)
  string(FIND "${game_files}" " ${file}\n" at)
  if(at EQUAL -1)
    list(APPEND problems "no ${file} in hullcraft")
  endif()
endforeach()
foreach(file ./usr/share/hullcraft/data/en/game_text_en.xml ./usr/share/hullcraft/assets/images/ui/hullcraft_ui.png
             ./usr/share/doc/hullcraft-data/copyright ./usr/share/doc/hullcraft-data/changelog.gz)
  string(FIND "${data_files}" " ${file}\n" at)
  if(at EQUAL -1)
    list(APPEND problems "no ${file} in hullcraft-data")
  endif()
endforeach()
if(game_files MATCHES "/usr/share/hullcraft/")
  list(APPEND problems "the architecture package holds the shared data")
endif()
if(data_files MATCHES "\\.(ttf|otf|ttc)\n")
  list(APPEND problems "hullcraft-data holds a font file")
endif()

# Runs a checker as a packager runs it and prints what it says; a failing status or any error or
# warning line (E:, W:) is a problem, notes (I:, P:) stay in the log. An empty TOOL is missing.
function(check_with label tool hint)
  if(NOT tool)
    set(problems ${problems} "${label} is missing: run scripts/deps (${hint})" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND "${tool}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output
                  TIMEOUT 300)
  message(STATUS "${label}:\n${output}")
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
    set(problems ${problems} "${label} reports errors or warnings (above)" PARENT_SCOPE)
  endif()
endfunction()

check_with(lintian "${LINTIAN}" lintian
  --fail-on error,warning --display-info --tag-display-limit 0 "${game_deb}" "${data_deb}")

# The unpacked packages: the software-centre entry validates, the manual is hullcraft(6) and the
# program says the package's version.
set(root "${WORK}/root")
foreach(deb "${game_deb}" "${data_deb}")
  execute_process(COMMAND dpkg-deb -x "${deb}" "${root}" RESULT_VARIABLE unpack_result)
  if(NOT unpack_result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot unpack ${deb}")
  endif()
endforeach()
check_with("appstreamcli validate" "${APPSTREAMCLI}" appstream
  validate --no-net --pedantic "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml")
execute_process(COMMAND gzip -dc "${root}/usr/share/man/man6/hullcraft.6.gz" OUTPUT_VARIABLE man_page)
if(NOT man_page MATCHES "^\\.TH HULLCRAFT 6 [^\n]*hullcraft ${VERSION}")
  list(APPEND problems "the manual page is not hullcraft(6) of ${VERSION}")
endif()
execute_process(COMMAND "${root}/usr/${BINDIR}/hullcraft" --version
                RESULT_VARIABLE version_result OUTPUT_VARIABLE version_output ERROR_VARIABLE version_output TIMEOUT 30)
if(NOT version_result EQUAL 0 OR NOT version_output STREQUAL "hullcraft ${VERSION}\n")
  list(APPEND problems "the packaged program's --version says \"${version_output}\", not \"hullcraft ${VERSION}\"")
endif()

if(problems)
  string(REPLACE ";" "\n  " problems "${problems}")
  message(FATAL_ERROR "the packages are not what a Debian system needs:\n  ${problems}")
endif()
