# A Debian package of everything that cmake --install installs, built with cpack
# (make package). dpkg-shlibdeps finds the Qt libraries that the program needs.
include(GNUInstallDirs)
# Debian wants the licence in the package's documentation folder, named copyright.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The squares developers <squares@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table of squares y = x²")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop program with a two-column table: whole numbers x, typed in or
filled in at random from -10 to 10, and their squares y, recomputed at every change.
The table has from 1 to 100 rows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/squares)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The package test unpacks the program and starts it under a virtual X server.
find_program(DPKG_DEB dpkg-deb)
if(BUILD_TESTING AND DPKG_DEB)
    add_test(NAME packaging.deb
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/check-package.sh
                     ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${SQUARES_APP_ID})
    # Two virtual X servers started at once by xvfb-run -a can race for the same display.
    set_tests_properties(packaging.deb PROPERTIES TIMEOUT 180 RESOURCE_LOCK virtual_x_server)
endif()
