# Debian package (scripts/package builds Release and runs `cpack -G DEB`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TW_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Northfold Labs")
set(CPACK_PACKAGE_CONTACT "Northfold Labs <support@northfoldlabs.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "read, search and report on qualitative-analysis projects")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.northfoldlabs.com/tallyweave/")
# Depends from the libraries the binaries link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations of standard buttons and dialogs in French and Spanish; a native window
# on a Wayland desktop (without it the program runs through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description; CPack puts the summary in front and indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION "Tallyweave Reader opens qualitative-analysis projects: a table of cases, each
with its variables and documents in which coders have marked coded segments.
It shows every coded segment bracketed in a margin beside the text and offers
text retrieval, coding retrieval, coding frequency with charts, coder
agreement, a case filter, grouping, saved queries, exports and a report
window, in English, French and Spanish.

The twv command opens a project with the same engines and prints what a window
would show, for scripts and checks.")

include(CPack)
