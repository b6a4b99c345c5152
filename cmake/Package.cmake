# The Debian package (scripts/package): CPack's DEB generator over the install rules. Configure with
# -DCMAKE_INSTALL_PREFIX=/usr, the prefix the program then recognises itself installed in.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(HALVANE_PACKAGE_MAINTAINER "Halvane developers <maintainers@halvane.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${HALVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "share files with browsers on the network over HTTP")
# CPack puts the summary first and indents these lines; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Halvane shares local files with other machines over plain HTTP, with no web
server to set up. Files dropped onto its window are offered to browsers as a
list of links, whole or resumed from where a download stopped.

A client whose address is not allowed is asked for a name and password; what
it types is only shown in the window, so that the operator can recognise it
and mark its address Enabled, Whitelist or Disabled.")

# halvane_<version>_<arch>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the binary needs; setcap comes from libcap2-bin, for postinst.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcap2-bin")
# Qt's own buttons and menus in the desktop's language; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# GNOME shows no tray icons without it; with it, Halvane's icon stays in the top bar while its window is
# closed and sharing goes on.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-shell-extension-appindicator")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(HALVANE_INSTALLED_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}/halvane)
set(package_control ${PROJECT_BINARY_DIR}/package-control)
configure_file(${PROJECT_SOURCE_DIR}/res/debian/postinst.in ${package_control}/postinst @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/debian/prerm.in ${package_control}/prerm @ONLY)
# A file under /etc is the administrator's to edit: dpkg keeps their changes on upgrade.
file(WRITE ${package_control}/conffiles "${HALVANE_UFW_DIR}/halvane\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${package_control}/postinst ${package_control}/prerm ${package_control}/conffiles)

include(CPack)
