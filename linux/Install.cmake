# Installs vornix as a program of Debian's xscreensaver: the program where the daemon looks for
# the programs it runs (it puts that folder first on their PATH, so the settings file may name
# just "vornix -root"), the settings description where xscreensaver-settings reads them, and the
# manual page. Both xscreensaver folders are absolute by default, whatever the prefix; set them
# for another system or for an install without root rights.
include(GNUInstallDirs)
set(VORNIX_XSCREENSAVER_PROGRAM_DIR /usr/libexec/xscreensaver CACHE PATH
  "Folder of the programs that xscreensaver runs")
set(VORNIX_XSCREENSAVER_CONFIG_DIR /usr/share/xscreensaver/config CACHE PATH
  "Folder of the settings descriptions that xscreensaver-settings reads")
install(TARGETS vornix RUNTIME DESTINATION ${VORNIX_XSCREENSAVER_PROGRAM_DIR} COMPONENT vornix)
install(FILES vornix.xml DESTINATION ${VORNIX_XSCREENSAVER_CONFIG_DIR} COMPONENT vornix)
install(FILES vornix.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT vornix)
