# Pikora as an installed desktop application: the files `cmake --install`
# puts beside the binary (GNUInstallDirs, any prefix, DESTDIR honoured) and
# the Debian package CPack makes of them (`cpack -G DEB`).

set(_desktop_src ${PROJECT_SOURCE_DIR}/resources/desktop)
set(PIKORA_DESKTOP_DIR ${PROJECT_BINARY_DIR}/desktop)

# Who makes Pikora and on what terms: the metainfo and the package's
# copyright file. No licence has been chosen yet, so none is granted.
set(PIKORA_DEVELOPER "Pikora maintainers")
set(PIKORA_COPYRIGHT "2026 ${PIKORA_DEVELOPER}")
set(PIKORA_LICENSE LicenseRef-proprietary)
set(PIKORA_LICENSE_TEXT " All rights reserved. No licence to copy, change or pass on Pikora has\n been granted yet.")

# The class Qt gives the frame's X11 window (WM_CLASS): the application's
# name, set before the first window, which docks and task bars match to the
# desktop entry.
set(PIKORA_WM_CLASS pikora)
set(PIKORA_MAINTAINER "Pikora maintainers <maintainers@pikora.invalid>" CACHE STRING
  "Maintainer field of the Debian package")

# The desktop entry names the program as installed: by its name on the PATH
# for `cmake --install` (bin/ of any prefix), by its full path in the Debian
# package, which puts games in /usr/games as Debian's policy asks.
set(PIKORA_DEB_BINDIR games)
set(PIKORA_EXEC pikora)
configure_file(${_desktop_src}/pikora.desktop.in ${PIKORA_DESKTOP_DIR}/${PIKORA_APP_ID}.desktop @ONLY)
set(PIKORA_EXEC /usr/${PIKORA_DEB_BINDIR}/pikora)
configure_file(${_desktop_src}/pikora.desktop.in ${PIKORA_DESKTOP_DIR}/deb/${PIKORA_APP_ID}.desktop @ONLY)
configure_file(${_desktop_src}/debian-copyright.in ${PIKORA_DESKTOP_DIR}/deb/copyright @ONLY)
configure_file(${_desktop_src}/pikora.metainfo.xml.in ${PIKORA_DESKTOP_DIR}/${PIKORA_APP_ID}.metainfo.xml @ONLY)
configure_file(${_desktop_src}/pikora-mime.xml.in ${PIKORA_DESKTOP_DIR}/${PIKORA_APP_ID}.xml @ONLY)
configure_file(${_desktop_src}/pikora.6.in ${PIKORA_DESKTOP_DIR}/pikora.6 @ONLY)

# The icon theme's PNG sizes, rendered from the one SVG at build time.
set(PIKORA_ICON_SIZES 16 24 32 48 64 128 256)
set(_icon_svg ${PROJECT_SOURCE_DIR}/resources/icons/pikora.svg)
set(_icon_pngs)
foreach(_size ${PIKORA_ICON_SIZES})
  list(APPEND _icon_pngs ${PIKORA_DESKTOP_DIR}/icons/${_size}x${_size}/apps/${PIKORA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${_icon_pngs}
  COMMAND pikora_icon_png ${_icon_svg} ${PIKORA_DESKTOP_DIR}/icons ${PIKORA_APP_ID} ${PIKORA_ICON_SIZES}
  DEPENDS pikora_icon_png ${_icon_svg}
  COMMENT "Rendering the icon at ${PIKORA_ICON_SIZES} pixels"
  VERBATIM)
add_custom_target(pikora_desktop_icons ALL DEPENDS ${_icon_pngs})

install(FILES ${PIKORA_DESKTOP_DIR}/${PIKORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PIKORA_DESKTOP_DIR}/${PIKORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PIKORA_DESKTOP_DIR}/${PIKORA_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PIKORA_DESKTOP_DIR}/pikora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${PIKORA_APP_ID}.svg)
foreach(_size ${PIKORA_ICON_SIZES})
  install(FILES ${PIKORA_DESKTOP_DIR}/icons/${_size}x${_size}/apps/${PIKORA_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# The Debian package: pikora_<version>_<arch>.deb, its library dependencies
# read from the binary by dpkg-shlibdeps. The Qt plugins the game loads at
# run time (the SVG icons and glyphs; the WebP and TIFF readers) are named
# by hand: no linker sees them. What Debian asks of a package beyond what
# `cmake --install` puts in place (the games folder, the documentation
# folder, compressed manual and changelog) is done to CPack's staging tree by
# PikoraDebianPackage.cmake before the package is written.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pikora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows the long description as it stands: lines within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Pikora cuts a picture of your own (BMP, JPEG, PNG, GIF, WebP or TIFF), or"
  "one pasted from the clipboard, into 3 x 3 up to 20 x 20 pieces to be put"
  "together again as a sliding puzzle or as a swap puzzle; letter and number"
  "tiles are played as sliding puzzles."
  ""
  "A clock times each game and best times are kept for every picture, puzzle"
  "type and board size. Games can be saved and loaded, and a game in progress"
  "comes back at the next start.")
set(CPACK_PACKAGE_CONTACT "${PIKORA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PikoraDebianPackage.cmake)
# What that script needs to know; CPack hands it only CPACK_ variables.
set(CPACK_PIKORA_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PIKORA_DEB_BINDIR ${PIKORA_DEB_BINDIR})
set(CPACK_PIKORA_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PIKORA_DATADIR ${CMAKE_INSTALL_DATADIR})
set(CPACK_PIKORA_APP_ID ${PIKORA_APP_ID})
set(CPACK_PIKORA_DEB_FILES ${PIKORA_DESKTOP_DIR}/deb)
set(CPACK_PIKORA_CHANGELOG ${_desktop_src}/debian-changelog)
set(CPACK_PIKORA_STRIP ${CMAKE_STRIP})
include(CPack)
