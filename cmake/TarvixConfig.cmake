# The Tarvix SDK package: Tarvix::engine and Tarvix::tarvix, static libraries, with the packages their
# link lines name.
include(CMakeFindDependencyMacro)
find_dependency(glm CONFIG)
find_dependency(fmt)
find_dependency(spdlog)
find_dependency(nlohmann_json)
find_dependency(SQLite3)
find_dependency(PkgConfig)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
include(${CMAKE_CURRENT_LIST_DIR}/TarvixTargets.cmake)
