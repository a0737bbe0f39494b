# What `cmake --install`, `make install` and `make package` put on a player's machine:
# the two programs, the desktop entry, the icon, the AppStream metainfo, the manual pages and
# the licence; and the Debian package built from them by CPack.
include(GNUInstallDirs)

set(IGNITE_APP_ID org.ignitelauncher.Ignite)
set(IGNITE_HOMEPAGE_URL "https://example.org/ignite" CACHE STRING
  "The project's web page, named in the AppStream metainfo and the Debian package")
set(IGNITE_SCREENSHOT_URL "${IGNITE_HOMEPAGE_URL}/docs" CACHE STRING
  "Where the pictures of docs/ are published, for the metainfo's screenshots")
set(IGNITE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/ignite)

install(TARGETS ignite-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

find_program(IGNITE_GZIP gzip)
set(IGNITE_MAN_PAGES ignite-cli)
if(TARGET ignite)
  list(APPEND IGNITE_MAN_PAGES ignite)
endif()
foreach(page ${IGNITE_MAN_PAGES})
  # The pages name the project version, filled in here.
  set(source ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1)
  configure_file(docs/man/${page}.1.in ${source} @ONLY)
  if(IGNITE_GZIP)
    # Debian keeps manual pages compressed; -n leaves out the time so packages are reproducible.
    set(built ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1.gz)
    add_custom_command(OUTPUT ${built}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
      COMMAND ${IGNITE_GZIP} -9n -c ${source} > ${built}
      DEPENDS ${source} VERBATIM)
    add_custom_target(man_${page} ALL DEPENDS ${built})
    install(FILES ${built} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# The licence notice in Debian's copyright format; the full GPL 3 text is the system's
# /usr/share/common-licenses/GPL-3 (the same text as LICENSE), so it is not installed twice.
install(FILES data/copyright DESTINATION ${IGNITE_DOCDIR})

if(TARGET ignite)
  target_sources(ignite PRIVATE data/AppIcon.qrc)
  target_compile_definitions(ignite_gui PRIVATE IGNITE_APP_ID="${IGNITE_APP_ID}")
  install(TARGETS ignite RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES data/${IGNITE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(data/${IGNITE_APP_ID}.metainfo.xml.in ${IGNITE_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${IGNITE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# make package: a Debian package for /usr. dpkg-shlibdeps (dpkg-dev) turns the libraries the
# programs link into Debian's package names (libqt6widgets6, libqt6gui6, libqt6core6, ...);
# libqt6gui6 carries the X11 platform plugin, so nothing else is needed to start.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ignite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ignite developers")
set(CPACK_PACKAGE_CONTACT "The Ignite developers <ignite@example.org>" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher for Quake and its engines")
set(CPACK_PACKAGE_DESCRIPTION
"Ignite keeps named launch profiles (QuakeSets) for Quake engines: game
directory and engine, mod, start map, network, deathmatch, video and player
options, console commands and config files. It builds the engine's command
line from the chosen QuakeSet, shows it while you edit and starts the game.
It lists the mods, maps (with their titles, also inside PAK archives), config
files, demos and saved games it finds. ignite-cli prints the same for scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${IGNITE_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "quakespasm | darkplaces")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
