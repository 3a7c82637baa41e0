# engcalc_add_man_page(TARGET NAME_LINE): the section-1 page of TARGET, made by help2man from
# its --help and --version and packaging/TARGET.h2m, compressed as Debian installs man pages,
# and installed. Usage lines in --help that begin with the program's name are its SYNOPSIS.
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
    # Run by its bare name from PATH, so the usage line names the program, not the build tree;
    # in a UTF-8 locale, so the Chinese texts come through (help2man's default, C, drops them).
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                ${PROJECT_SOURCE_DIR}/scripts/usage-synopsis $<TARGET_FILE:${target}> ${synopsis}
        COMMAND ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:${target}>:$ENV{PATH}"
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
