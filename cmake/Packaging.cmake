# A Debian package of everything that cmake --install installs, built with cpack
# (make package). dpkg-shlibdeps finds the Qt libraries that the program needs.
include(GNUInstallDirs)
# Debian wants the licence in the package's documentation folder, named copyright, and the
# changelog of a package without a Debian revision there too, compressed.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/cmake/package/changelog)
add_custom_command(OUTPUT changelog.gz COMMAND sh -c "gzip -9nc '${changelog}' >changelog.gz"
                   DEPENDS ${changelog} VERBATIM)
add_custom_target(package_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES cmake/package/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME squares)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The squares developers <squares@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table of squares y = x²")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop program with a two-column table: whole numbers x, typed
in or filled in at random from -10 to 10, and their squares y, recomputed at
every change. The table has from 1 to 100 rows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/squares)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in the user's language, recommended as Debian's Qt recommends them: the window
# works without them, in English where Qt speaks. The library dependencies come from
# dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)

# The package test builds the package, runs lintian on it, checks the program's hardening and
# starts the unpacked program under a virtual X server. A sanitized program is no package.
find_program(DPKG_DEB dpkg-deb)
if(BUILD_TESTING AND DPKG_DEB AND NOT squares_sanitize)
    add_test(NAME packaging.deb
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/check-package.sh
                     ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${SQUARES_APP_ID}
                     ${PROJECT_VERSION} ${changelog}
                     ${CMAKE_CURRENT_SOURCE_DIR}/data/${SQUARES_APPSTREAM_ID}.metainfo.xml)
    # Two virtual X servers started at once by xvfb-run -a can race for the same display.
    set_tests_properties(packaging.deb PROPERTIES TIMEOUT 180 RESOURCE_LOCK virtual_x_server)
endif()
