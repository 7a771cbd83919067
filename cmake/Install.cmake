# `cmake --install <build> --prefix P` installs the game as a desktop
# application: the program, its menu entry, its icon at the sizes the
# hicolor theme asks for, its AppStream metainfo and its man page. The
# icon is painted from the game's own art at build time, and the man page's
# options are the game's --help text.
include(GNUInstallDirs)

set(ZORVANE_APP_ID com.zorvane.Zorvane)
set(ZORVANE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

add_executable(zorvane_paint_icon ${PROJECT_SOURCE_DIR}/tools/PaintIcon.cpp)
target_link_libraries(zorvane_paint_icon PRIVATE zorvane_app)
zorvane_warnings(zorvane_paint_icon)

set(icons ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS ZORVANE_ICON_SIZES)
  list(APPEND icon_files ${icons}/${size}x${size}/apps/${ZORVANE_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND zorvane_paint_icon ${icons} ${ZORVANE_APP_ID} ${ZORVANE_ICON_SIZES}
  DEPENDS zorvane_paint_icon
  COMMENT "Painting the desktop icon")

set(man_page ${CMAKE_BINARY_DIR}/zorvane.6)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:zorvane> -DTEMPLATE=${packaging}/zorvane.6.in
          -DVERSION=${PROJECT_VERSION} -DOUTPUT=${man_page} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  DEPENDS zorvane ${packaging}/zorvane.6.in ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMENT "Writing the man page")

add_custom_target(zorvane_desktop_files ALL DEPENDS ${icon_files} ${man_page})

install(TARGETS zorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/${ZORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${ZORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
