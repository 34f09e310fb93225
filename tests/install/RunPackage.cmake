# Builds the Debian package of this build with CPack into a temporary folder and checks what apt
# would see: the files a desktop expects and the run-time packages as dependencies.
# Inputs: BUILD, WORK, CPACK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${CPACK}" -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${WORK}"
  RESULT_VARIABLE cpack_result
  OUTPUT_VARIABLE cpack_output ERROR_VARIABLE cpack_output)
if(NOT cpack_result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${cpack_result}):\n${cpack_output}")
endif()
file(GLOB debs "${WORK}/hullcraft_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} hullcraft packages, expected one:\n${cpack_output}")
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Depends OUTPUT_VARIABLE depends RESULT_VARIABLE field_result)
execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents RESULT_VARIABLE contents_result)
if(NOT field_result EQUAL 0 OR NOT contents_result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
message(STATUS "Depends: ${depends}")

set(problems)
foreach(package libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libpugixml1v5
                libfontconfig1 fonts-dejavu-core fonts-nanum fonts-ipafont-gothic xfonts-base)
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
foreach(file ./usr/bin/hullcraft ./usr/share/applications/hullcraft.desktop
             ./usr/share/icons/hicolor/48x48/apps/hullcraft.png ./usr/share/hullcraft/data/en/game_text_en.xml
             ./usr/share/hullcraft/assets/images/ui/hullcraft_ui.png)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    list(APPEND problems "no ${file} in the package")
  endif()
endforeach()
if(problems)
  string(REPLACE ";" "\n  " problems "${problems}")
  message(FATAL_ERROR "the package is not what apt needs:\n  ${problems}")
endif()
