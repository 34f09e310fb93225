# The Debian package of the desktop game: what `cmake --install` lays out, under /usr. The shared
# libraries the program links come in as dependencies through dpkg-shlibdeps; the fonts it falls back
# to for its texts are named here, since no library link shows them.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "hullcraft")
set(CPACK_PACKAGE_VERSION "0.1.0")
set(CPACK_PACKAGE_VENDOR "Hullcraft")
set(CPACK_PACKAGE_CONTACT "Hullcraft developers <hullcraft@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tapping game about a ship flying outward through space")
set(CPACK_PACKAGE_DESCRIPTION "Tap asteroids, jewels and bosses to earn resources, build better ships\n\
and extractors, and fly outward through 22 sections of space. In English, Korean and Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X core fonts are what SDL draws its own message boxes with (RANKING, the partner offers); with
# them no dialog program is needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-nanum, fonts-ipafont-gothic, xfonts-base")

include(CPack)
