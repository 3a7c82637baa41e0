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

# The distribution's hardening (stack protector, fortified string functions, format checks,
# read-only relocations bound at start), on every target so that the code the libraries put
# into the programs has it too. The sanitizers and libFuzzer bring their own checks of the same
# calls, and fortification needs an optimised build.
option(ENGCALC_HARDENING "Compile and link with the hardening flags of dpkg-buildflags" ON)
find_program(ENGCALC_DPKG_BUILDFLAGS dpkg-buildflags)
if(ENGCALC_HARDENING AND ENGCALC_DPKG_BUILDFLAGS AND NOT ENGCALC_SANITIZE
   AND NOT ENGCALC_BUILD_FUZZ)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${ENGCALC_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # The build type chooses the optimisation and the debug information.
        list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=")
        set(hardening_${kind} ${flags})
    endforeach()
    set(optimised $<NOT:$<CONFIG:Debug>>)
    function(engcalc_harden directory)
        get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
                target_compile_options(${target} PRIVATE ${hardening_CXXFLAGS}
                    "$<${optimised}:${hardening_CPPFLAGS}>")
                target_link_options(${target} PRIVATE ${hardening_LDFLAGS})
            endif()
        endforeach()
        get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        foreach(subdirectory ${subdirectories})
            engcalc_harden(${subdirectory})
        endforeach()
    endfunction()
    engcalc_harden(${PROJECT_SOURCE_DIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME engcalc)
set(CPACK_PACKAGE_VENDOR "The engcalc authors")
set(CPACK_PACKAGE_CONTACT "The engcalc authors <authors@engcalc.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engineering calculator with steel section properties")
# Lines of the extended description stay under 80 columns, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator for structural engineers with a Simplified-Chinese\n"
    "interface: expressions typed or built with a keypad, two variables, degrees\n"
    "or radians, a history kept between sessions that can be put back, and\n"
    "formula templates in four disciplines. It lists the properties of hot-rolled\n"
    "angles, channels, I-beams and H-beams from built-in catalogs and computes\n"
    "those of seven user-defined shapes, with the principal axes of the\n"
    "asymmetric ones.\n"
    ".\n"
    "The section table (型钢表) shows every size of a family, sorted, searched\n"
    "and narrowed by requirements such as Wx>=500 with the lightest size marked.\n"
    "Beam sizing (梁选型) checks every channel, I-beam or H-beam as a beam by\n"
    "GB 50017-2017, its overall stability included, and column sizing (柱选型)\n"
    "every rolled size as a column or a beam-column; each sets out a\n"
    "calculation sheet, to copy or export as PDF.\n"
    "Formula forms (代入数值) take a template's quantities in their own units.\n"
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
