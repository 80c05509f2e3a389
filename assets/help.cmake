# The help files, one a language (po/languages names each), copied into the run
# folder where the game opens them.
set(HELP_FILES)
file(GLOB HELP_SOURCES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/help
     ${PROJECT_SOURCE_DIR}/assets/help/*.hlp)
foreach(name ${HELP_SOURCES})
  add_custom_command(
    OUTPUT ${RUN_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${PROJECT_SOURCE_DIR}/assets/help/${name} ${RUN_DIR}/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/help/${name}
    VERBATIM)
  list(APPEND HELP_FILES ${RUN_DIR}/${name})
endforeach()
add_custom_target(help_files DEPENDS ${HELP_FILES})
add_dependencies(run_assets help_files)

# The viewer tests read the files from the sources.
if(TARGET gui_tests)
  target_compile_definitions(gui_tests PRIVATE TARVIK_HELP_DIR="${PROJECT_SOURCE_DIR}/assets/help")
endif()

install(FILES ${HELP_FILES} DESTINATION ${TARVIK_DATA_DESTINATION})
