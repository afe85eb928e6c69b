# The programs look for their assets in ../share/varnock, in the build tree as when installed.
set(VARNOCK_ASSET_DIR ${PROJECT_BINARY_DIR}/share/varnock)
file(MAKE_DIRECTORY ${VARNOCK_ASSET_DIR})
file(GLOB assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset IN LISTS assets)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${asset} ${VARNOCK_ASSET_DIR}/${asset} SYMBOLIC)
endforeach()
