# The executable looks for ../share/quorvil, so an installation can be moved as a whole.
install(TARGETS quorvil DESTINATION bin)
install(DIRECTORY data DESTINATION share/quorvil PATTERN Art EXCLUDE PATTERN Audio EXCLUDE)
install(DIRECTORY ${QUORVIL_BAKED_DIR}/Art ${QUORVIL_BAKED_DIR}/Audio DESTINATION share/quorvil/baked)
install(FILES data/Art/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quorvil.svg)

# The desktop entry names the executable in full, and the prefix is known only when installing.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/quorvil.desktop.in]] [[${PROJECT_BINARY_DIR}/quorvil.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/quorvil.desktop DESTINATION share/applications)
