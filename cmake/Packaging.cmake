# The Debian package of the X11 program, made by `cpack -G DEB` from the install rules of the
# vornix component (linux/Install.cmake): vornix_<version>_amd64.deb. scripts/release.sh runs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornix)
set(CPACK_PACKAGE_VENDOR "the Vornix authors")
set(CPACK_PACKAGE_CONTACT "${VORNIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four-dimensional polytope screen saver for xscreensaver")
# The long description; CPack puts the summary line above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Vornix shows one convex four-dimensional polytope, such as the hypercube,
the simplex or the 120-cell, turning in 4-space. It is projected through a
4D eye and a 3D camera and drawn as a wireframe with four kinds of lines or
with shaded opaque faces. Only the part of each frame that changed is sent
to the X server.

The program is installed where xscreensaver looks for its programs, with a
settings description for xscreensaver-settings and a screensaver entry for
the desktops that read those.")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Either host that runs it: xscreensaver, or MATE's screensaver, which reads vornix.desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver | mate-screensaver")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
# Only the program's component, and nothing else of the build tree (tests, tools) is built for it.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Vornix;vornix;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
include(CPack)
