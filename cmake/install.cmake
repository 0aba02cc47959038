# `cmake --install build/release --prefix DIR`: the programs find share/marl/ from their own place.
install(TARGETS marl marl-server DESTINATION bin)
set(share ${CMAKE_BINARY_DIR}/share/marl)
install(DIRECTORY ${share}/packaged ${share}/server DESTINATION share/marl)
install(FILES ${share}/settings.ini DESTINATION share/marl)
install(FILES assets/marl.desktop DESTINATION share/applications)
install(FILES assets/sprites/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME marl.svg)
