# The desktop's entries for the game: the .desktop file, the AppStream
# metainfo and the icon, drawn by make_icons at build time in every size.
set(TARVIK_APP_ID "org.example.tarvik" CACHE STRING "Desktop and AppStream id (reverse DNS)")
set(TARVIK_SCREENSHOT_URL "${TARVIK_WEB_EN}screenshots/plain.png"
    CACHE STRING "AppStream: where the screenshot is published")

set(DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
set(DESKTOP_FILE ${DESKTOP_OUT}/${TARVIK_APP_ID}.desktop)
set(METAINFO_FILE ${DESKTOP_OUT}/${TARVIK_APP_ID}.metainfo.xml)
# Their texts in every language come from the catalogues (po/): each {{Id}} line
# is written once in English and once a language.
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/tarvik.metainfo.xml.in
               ${DESKTOP_OUT}/metainfo.xml.in @ONLY)
add_custom_command(
  OUTPUT ${DESKTOP_FILE} ${METAINFO_FILE}
  COMMAND catalogue ${PROJECT_SOURCE_DIR}/po merge
          ${PROJECT_SOURCE_DIR}/assets/desktop/tarvik.desktop.in ${DESKTOP_FILE}
  COMMAND catalogue ${PROJECT_SOURCE_DIR}/po merge ${DESKTOP_OUT}/metainfo.xml.in ${METAINFO_FILE}
  DEPENDS catalogue ${CATALOGUE_FILES} ${PROJECT_SOURCE_DIR}/assets/desktop/tarvik.desktop.in
          ${DESKTOP_OUT}/metainfo.xml.in
  COMMENT "Writing the desktop entry and the AppStream metainfo in every language"
  VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${DESKTOP_FILE} ${METAINFO_FILE})

add_executable(make_icons ${PROJECT_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE ui)
set(ICON_DIR ${DESKTOP_OUT}/icons)
set(ICON_SIZES 16 22 24 32 48 64 128 256)
set(ICON_FILES ${ICON_DIR}/scalable/apps/tarvik.svg)
foreach(size ${ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/${size}x${size}/apps/tarvik.png)
endforeach()
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND make_icons ${ICON_DIR}
  DEPENDS make_icons
  COMMENT "Drawing the icon"
  VERBATIM)
add_custom_target(icon_files ALL DEPENDS ${ICON_FILES})

install(FILES ${DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The validators of the desktop's own tools; missing tools fail loudly.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
add_test(NAME desktop_file_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP_FILE})
add_test(NAME metainfo_valid COMMAND ${APPSTREAMCLI} validate --no-net ${METAINFO_FILE})
