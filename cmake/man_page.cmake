# engcalc_add_man_page(TARGET NAME_LINE): the section-1 page of TARGET, made by help2man from
# its --help and --version and packaging/TARGET.h2m, compressed as Debian installs man pages,
# and installed. The usage lines in --help are its SYNOPSIS (scripts/usage-synopsis).
include_guard(GLOBAL)
include(GNUInstallDirs)
find_program(ENGCALC_HELP2MAN help2man)
find_program(ENGCALC_GZIP gzip)

function(engcalc_add_man_page target name_line)
    if(NOT ENGCALC_HELP2MAN OR NOT ENGCALC_GZIP)
        message(STATUS "help2man or gzip not found: no man page for ${target}")
        return()
    endif()
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
    set(include ${PROJECT_SOURCE_DIR}/packaging/${target}.h2m)
    set(synopsis ${CMAKE_CURRENT_BINARY_DIR}/${target}.synopsis.h2m)
    set(help ${CMAKE_CURRENT_BINARY_DIR}/${target}.help)
    # help2man reads --help from a stand-in of the program's name, which gives the help text as
    # usage-synopsis left it for the DESCRIPTION and passes everything else to the program.
    set(stand_in ${CMAKE_CURRENT_BINARY_DIR}/man-help/${target})
    file(GENERATE OUTPUT ${stand_in}
         CONTENT "#!/bin/sh\nif [ \"$1\" = --help ]; then exec cat '${help}'; fi\nexec '$<TARGET_FILE:${target}>' \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
    # In a UTF-8 locale, so the Chinese texts come through (help2man's default, C, drops them).
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                ${PROJECT_SOURCE_DIR}/scripts/usage-synopsis $<TARGET_FILE:${target}> ${synopsis}
                ${help}
        COMMAND ${CMAKE_COMMAND} -E env "PATH=${CMAKE_CURRENT_BINARY_DIR}/man-help:$ENV{PATH}"
                ${ENGCALC_HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --name=${name_line}
                --include=${include} --opt-include=${synopsis}
                --output=${page} ${target}
        COMMAND ${ENGCALC_GZIP} -9nf ${page}
        DEPENDS ${target} ${include} ${PROJECT_SOURCE_DIR}/scripts/usage-synopsis
        COMMENT "Writing the man page ${target}(1)"
        VERBATIM)
    add_custom_target(${target}-man ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
