install(TARGETS varnock varnock-server DESTINATION bin)
install(DIRECTORY assets/ ${VARNOCK_ASSET_DIR}/sounds DESTINATION share/varnock)
install(FILES packaging/varnock.desktop DESTINATION share/applications)
