# `cmake --install` puts the SDK (the engine and tarvix libraries, their headers and an exported package)
# in the prefix, and the game (the tarvix command and its assets) beside it. Another CMake project then
# uses find_package(Tarvix CONFIG REQUIRED) and links Tarvix::engine and Tarvix::tarvix.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Recast/Detour ship no package of their own: the libraries found here go into the export as they are.
install(TARGETS engine tarvix recast_nav EXPORT TarvixTargets COMPONENT sdk
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(layer engine tarvix)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${layer}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${layer} COMPONENT sdk
          FILES_MATCHING PATTERN "*.h" PATTERN "desktop" EXCLUDE)
endforeach()
install(EXPORT TarvixTargets NAMESPACE Tarvix:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tarvix COMPONENT sdk)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TarvixConfigVersion.cmake VERSION 0.1.0
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/TarvixConfig.cmake ${PROJECT_BINARY_DIR}/TarvixConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tarvix COMPONENT sdk)

install(TARGETS tarvix_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/game/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvix COMPONENT game)
