# What a distribution's package carries beside the program: the manual page,
# compressed as Debian wants it, and the machine-readable copyright file.
set(PACKAGE_OUT ${CMAKE_BINARY_DIR}/package)
set(MAN_PAGE ${PACKAGE_OUT}/tarvik.6)
configure_file(${PROJECT_SOURCE_DIR}/assets/package/tarvik.6 ${MAN_PAGE} @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${MAN_PAGE}.gz
  COMMAND ${GZIP} -9 -n -k -f ${MAN_PAGE}
  DEPENDS ${MAN_PAGE}
  VERBATIM)
add_custom_target(man_page ALL DEPENDS ${MAN_PAGE}.gz)

install(FILES ${MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvik)
