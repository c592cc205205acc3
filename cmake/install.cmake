# `cmake --install`: the program in bin/, its data in share/rollbound/ (the game looks for
# ../share/rollbound beside its own file), and what desktops read from share/.
include(GNUInstallDirs)
install(TARGETS rollbound RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${CMAKE_INSTALL_DATADIR}/rollbound/content")
install(DIRECTORY "${RB_GENERATED_DIR}/Audios" "${RB_GENERATED_DIR}/Fonts"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/rollbound/generated")
install(DIRECTORY "${RB_GENERATED_DIR}/Icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${CMAKE_SOURCE_DIR}/desktop/io.github.rollbound.rollbound.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/desktop/io.github.rollbound.rollbound.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/desktop/rollbound.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
