# The program looks for its data in ../share/lochos.

install(TARGETS lochos DESTINATION bin)
list(TRANSFORM LOCHOS_ASSET_FOLDERS PREPEND assets/ OUTPUT_VARIABLE shipped)
# The art pipeline keeps a note of its inputs beside the atlases, which the game does not read.
install(DIRECTORY ${shipped} ${LOCHOS_DATA_DIR}/art ${LOCHOS_DATA_DIR}/fonts
        DESTINATION share/lochos PATTERN ".*" EXCLUDE)
install(FILES assets/lochos.desktop DESTINATION share/applications)
install(FILES assets/art/branding/icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME lochos.svg)
