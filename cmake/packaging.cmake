# The Debian package: `cmake --build <build> --target package` makes
# engcalc_<VERSION>_<ARCH>.deb from the install rules of the programs.
include(GNUInstallDirs)
find_program(ENGCALC_GZIP gzip REQUIRED)

# What Debian's policy asks of every package's documentation: the machine-readable copyright
# and a changelog compressed without a time stamp.
set(ENGCALC_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${ENGCALC_CHANGELOG} @ONLY)
add_custom_command(OUTPUT ${ENGCALC_CHANGELOG}.gz
    COMMAND ${ENGCALC_GZIP} -9nf -k ${ENGCALC_CHANGELOG}
    DEPENDS ${ENGCALC_CHANGELOG}
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${ENGCALC_CHANGELOG}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${ENGCALC_CHANGELOG}.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME engcalc)
set(CPACK_PACKAGE_VENDOR "The engcalc authors")
set(CPACK_PACKAGE_CONTACT "The engcalc authors <authors@engcalc.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://engcalc.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engineering calculator with steel section properties")
# Lines of the extended description stay under 80 columns, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator for structural engineers with a Simplified-Chinese\n"
    "interface: expressions typed or built with a keypad, two variables, degrees\n"
    "or radians, a history that can be put back and formula templates in four\n"
    "disciplines. It lists the properties of hot-rolled angles, channels, I-beams\n"
    "and H-beams from built-in catalogs and computes those of seven user-defined\n"
    "shapes.\n"
    ".\n"
    "The command-line companion engcalc-cli gives scripts the same results,\n"
    "UTF-8 in and out.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's faces (a Song/Ming face for the Chinese texts, the metric twin of Times New
# Roman) and Qt's own translated texts, none of which the binaries link against.
if(ENGCALC_BUILD_GUI)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-liberation2, qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
