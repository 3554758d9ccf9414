# The Debian package: cpack -G DEB in the build folder (make paquet) gives
# korvel_<version>_<architecture>.deb with whatever the install rules lay
# down under /usr, its dependencies read from the program by dpkg-shlibdeps.

set(KORVEL_MAINTENEUR "Korvel <korvel@example.org>" CACHE STRING "The package's maintainer, name and address")

# What Debian asks of every package beside its files: the copyright and the
# changelog (changelog.gz: the version has no Debian revision), compressed
# the reproducible way.
set(KORVEL_DOC ${CMAKE_INSTALL_DATADIR}/doc/korvel)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
"korvel (${PROJECT_VERSION}) unstable; urgency=medium

  * Version ${PROJECT_VERSION}.

 -- ${KORVEL_MAINTENEUR}  Thu, 17 Dec 2026 00:00:00 +0000
")
find_program(KORVEL_GZIP gzip)
if(KORVEL_GZIP)
  execute_process(COMMAND ${KORVEL_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
    OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${KORVEL_DOC})
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${KORVEL_DOC})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "Korvel")
set(CPACK_PACKAGE_CONTACT "${KORVEL_MAINTENEUR}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "work timer with guided breaks")
# cpack lays it under the summary, each line indented, the empty one as " .".
set(CPACK_PACKAGE_DESCRIPTION "Korvel alternates work sessions with short and long breaks, or lays a whole
office day on the real clock. At each break it proposes a short guided
exercise for what is tired (eyes, neck and shoulders, back, wrists, energy,
mood) and learns which breaks help.

The countdown stays in view in the system tray and in a floating timer;
each phase end is signalled by a sound, a notification and a glow around
the screen. A local journal gives statistics and exports as CSV or JSON.
The interface is in French and English.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so invisible to dpkg-shlibdeps: the X11 idle time
# (libXss), the sound player and the speech, each optional.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libxss1, pulseaudio-utils, speech-dispatcher")
if(KORVEL_SITE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVEL_SITE}")
endif()
# Folders the system owns already are not the package's.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
