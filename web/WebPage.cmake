# The page: the app linked as index.js + index.wasm, its assets and font packaged as index.data, and
# our own index.html and glue beside them in TARVIX_WEB_PAGE_DIR.
set(TARVIX_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/build-web/page" CACHE PATH "Where the page is written")
set_target_properties(tarvix_app PROPERTIES OUTPUT_NAME index SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY
                                                                              ${TARVIX_WEB_PAGE_DIR})
set(font /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
target_link_options(
  tarvix_app PRIVATE -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  # SDL's sound calls these from its inline JavaScript (a file: a '$' would not survive the shell).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/src/sdl-library-funcs.json
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']" "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/game/assets@/assets"
  "SHELL:--preload-file ${font}@${font}")
set_property(TARGET tarvix_app APPEND PROPERTY LINK_DEPENDS ${TARVIX_WEB_NAV_JS})
# The navigation library's WebAssembly build, from its npm package (scripts/web-build installs it).
set(TARVIX_WEB_NAV_PACKAGE "${PROJECT_SOURCE_DIR}/build-web/npm/node_modules/@recast-navigation/wasm/dist"
    CACHE PATH "The navigation library's JavaScript and WebAssembly")
add_custom_target(
  web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/page/index.html
          ${PROJECT_SOURCE_DIR}/web/page/tarvix-page.js ${TARVIX_WEB_NAV_PACKAGE}/recast-navigation.wasm.js
          ${TARVIX_WEB_NAV_PACKAGE}/recast-navigation.wasm.wasm ${TARVIX_WEB_PAGE_DIR}/
  COMMENT "the page's own files and the navigation library")
