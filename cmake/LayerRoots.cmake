# Each layer compiles against an include folder of its own that holds only that layer (a link to its
# source folder) and, through the libraries it links, the layers below: an include that points up a
# layer then fails to compile. Installed, all layers share one include folder.
function(tarvix_layer_root target layer)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}> $<INSTALL_INTERFACE:include>)
endfunction()
