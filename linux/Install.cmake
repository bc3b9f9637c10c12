# Installs vornix as a program of Debian's xscreensaver: the program where the daemon looks for
# the programs it runs (it puts that folder first on their PATH, so the settings file may name
# just "vornix -root"), the settings description where xscreensaver-settings reads them, the
# gzipped manual page, the screensaver entry that desktops other than xscreensaver's read, and
# the copyright file and changelog Debian keeps beside every package. Both xscreensaver folders
# are absolute by default, whatever the prefix; set them for another system or for an install
# without root rights.
include(GNUInstallDirs)
set(VORNIX_XSCREENSAVER_PROGRAM_DIR /usr/libexec/xscreensaver CACHE PATH
  "Folder of the programs that xscreensaver runs")
set(VORNIX_XSCREENSAVER_CONFIG_DIR /usr/share/xscreensaver/config CACHE PATH
  "Folder of the settings descriptions that xscreensaver-settings reads")

# Compressed without a name or time stamp, so that the same page gives the same bytes.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/vornix.6)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/vornix.6 ${man_page}
  COMMAND gzip -9nf ${man_page}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/vornix.6 VERBATIM)

set(VORNIX_MAINTAINER "" CACHE STRING
  "Maintainer of the Debian package, \"Name <address>\"; empty: the git user of the source tree")
set(maintainer "${VORNIX_MAINTAINER}")
if(maintainer STREQUAL "")
  # Whoever builds the release from their clone maintains that package.
  execute_process(COMMAND git config user.name WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE git_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND git config user.email WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE git_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(git_name STREQUAL "" OR git_email STREQUAL "")
    message(STATUS "No package maintainer: set VORNIX_MAINTAINER, or git's user.name and user.email")
  else()
    set(maintainer "${git_name} <${git_email}>")
  endif()
endif()
# For the package's control file too (cmake/Packaging.cmake, in the top folder).
set(VORNIX_PACKAGE_MAINTAINER "${maintainer}" CACHE INTERNAL "The Debian package's maintainer")
# Debian's changelog of the package: one entry for the version, pointing to the project's own.
string(TIMESTAMP changelog_date "%a, %d %b %Y 00:00:00 +0000" UTC)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
file(WRITE ${changelog}.in
  "vornix (@PROJECT_VERSION@) unstable; urgency=medium\n\n"
  "  * Release @PROJECT_VERSION@; CHANGELOG.md in the source archive lists the changes.\n\n"
  " -- ${VORNIX_PACKAGE_MAINTAINER}  ${changelog_date}\n")
configure_file(${changelog}.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip -9nkf ${changelog}
  DEPENDS ${changelog} VERBATIM)
add_custom_target(vornix_install_files ALL DEPENDS ${man_page}.gz ${changelog}.gz)

set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/vornix)
install(TARGETS vornix RUNTIME DESTINATION ${VORNIX_XSCREENSAVER_PROGRAM_DIR} COMPONENT vornix)
install(FILES vornix.xml DESTINATION ${VORNIX_XSCREENSAVER_CONFIG_DIR} COMPONENT vornix)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT vornix)
install(FILES vornix.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications/screensavers COMPONENT vornix)
install(FILES copyright ${changelog}.gz DESTINATION ${doc_dir} COMPONENT vornix)
