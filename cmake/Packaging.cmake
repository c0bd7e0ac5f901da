# Installed layout and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(bexil_render_icon ${CMAKE_SOURCE_DIR}/packaging/render_icon.cpp)
target_link_libraries(bexil_render_icon PRIVATE Qt6::Gui Qt6::Svg)

set(BEXIL_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/bexil.svg)
set(BEXIL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(BEXIL_ICONS)
foreach(size 48 128 256)
  set(png ${BEXIL_ICON_DIR}/${size}/bexil.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BEXIL_ICON_DIR}/${size}
    COMMAND bexil_render_icon ${BEXIL_ICON_SVG} ${png} ${size}
    DEPENDS bexil_render_icon ${BEXIL_ICON_SVG})
  list(APPEND BEXIL_ICONS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(bexil_icons ALL DEPENDS ${BEXIL_ICONS})

configure_file(${CMAKE_SOURCE_DIR}/packaging/bexil.desktop.in ${CMAKE_BINARY_DIR}/bexil.desktop @ONLY)
install(TARGETS bexil bexil-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/bexil.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BEXIL_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian wants the changelog and the manual pages compressed.
set(BEXIL_GZIPPED)
function(bexil_install_gzipped source name destination)
  set(out ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
    COMMAND gzip -9n -c ${source} > ${out}
    DEPENDS ${source})
  set(BEXIL_GZIPPED ${BEXIL_GZIPPED} ${out} PARENT_SCOPE)
  install(FILES ${out} DESTINATION ${destination})
endfunction()
bexil_install_gzipped(${CMAKE_SOURCE_DIR}/packaging/changelog changelog ${CMAKE_INSTALL_DOCDIR})
bexil_install_gzipped(${CMAKE_SOURCE_DIR}/packaging/bexil.1 bexil.1 ${CMAKE_INSTALL_MANDIR}/man1)
bexil_install_gzipped(${CMAKE_SOURCE_DIR}/packaging/bexil-setup.1 bexil-setup.1 ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(bexil_gzipped ALL DEPENDS ${BEXIL_GZIPPED})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bexil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Bexil developers <bexil@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hang-tag (price label) printing for the retail back office")
set(CPACK_PACKAGE_DESCRIPTION "Keeps a list of label records typed in or imported from Excel workbooks,\nprints them as merchandise hang-tags in one of five label formats through\nCUPS, logs every print and reports the log by user and date range.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-wqy-zenhei, fonts-dejavu-core, libzint2.11, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/bexil")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
