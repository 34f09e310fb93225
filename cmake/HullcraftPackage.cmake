# The Debian packages of the desktop game, from what `cmake --install` lays out under /usr:
#   hullcraft       the program, its menu entry, icon, software-centre entry and manual (per architecture)
#   hullcraft-data  its pictures, sounds and texts (the same on every architecture)
# The shared libraries the program links come in as dependencies through dpkg-shlibdeps; the fonts
# it draws its texts with are named here, since no library link shows them. The program is stripped
# and its debug information goes into hullcraft-dbgsym.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "hullcraft")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Hullcraft")
set(CPACK_PACKAGE_CONTACT "${HULLCRAFT_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Not stripped on install: CPack's Debian generator splits the debug information out into
# hullcraft-dbgsym first and strips the program itself.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/StripComment.cmake")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HULLCRAFT_MAINTAINER}")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME "hullcraft")
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "hullcraft-data (= ${PROJECT_VERSION}), fonts-dejavu-core, fonts-nanum, fonts-ipafont-gothic")
# The X core fonts are what SDL draws its own message boxes with (RANKING, the partner offers); with
# them no dialog program is needed. Debian has X font packages recommended, not depended on.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xfonts-base")
set(CPACK_DEBIAN_GAME_DEBUGINFO_PACKAGE ON)
set(CPACK_COMPONENT_GAME_DESCRIPTION "idle tapping game about a ship flying outward through space
Tap asteroids, jewels and bosses to earn resources, build better ships and
extractors, and fly outward through 22 sections of space. In English, Korean
and Japanese.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME "hullcraft-data")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE "all")
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_DATA_DESCRIPTION "data for the idle space game Hullcraft
The pictures, sounds and texts (English, Korean and Japanese) of Hullcraft,
an idle tapping game about a ship flying outward through 22 sections of
space. They are the same on every architecture.")

# Each package carries the copyright file and the changelog (compressed as Debian keeps them).
include(GNUInstallDirs)
set(changelog_gz "${PROJECT_BINARY_DIR}/debian/changelog.gz")
add_custom_command(
  OUTPUT "${changelog_gz}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/debian"
  COMMAND gzip -9nc "${PROJECT_SOURCE_DIR}/debian/changelog" > "${changelog_gz}"
  DEPENDS "${PROJECT_SOURCE_DIR}/debian/changelog"
  COMMENT "Compressing the changelog")
add_custom_target(hullcraft_changelog ALL DEPENDS "${changelog_gz}")
foreach(component game data)
  string(TOUPPER "${component}" upper)
  set(package "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
  install(FILES "${PROJECT_SOURCE_DIR}/debian/copyright" "${changelog_gz}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}" COMPONENT ${component})
endforeach()

include(CPack)
