# The browser build's libraries, under the names Dependencies.cmake gives the desktop's: SDL2,
# SDL2_mixer, Bullet and SQLite built for WebAssembly into TARVIX_WEB_DEPS (web/build-deps), the
# header-only ones from their Debian packages' folders through a folder of links (never /usr/include
# itself: its C library is the desktop's). Navigation goes through web/nav (see there).
set(TARVIX_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web/deps" CACHE PATH "Libraries built for the web")
set(web_include ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(name glm nlohmann fmt spdlog stb CLI)
  file(CREATE_LINK /usr/include/${name} ${web_include}/${name} SYMBOLIC)
endforeach()

add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_compile_definitions(TARVIX_GLES)

function(tarvix_web_target name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${arg_LIBS}"
                                           INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}")
endfunction()

set(deps ${TARVIX_WEB_DEPS})
tarvix_web_target(glm::glm INCLUDES ${web_include})
tarvix_web_target(nlohmann_json::nlohmann_json INCLUDES ${web_include})
tarvix_web_target(fmt::fmt INCLUDES ${web_include} DEFINES FMT_HEADER_ONLY)
tarvix_web_target(spdlog::spdlog INCLUDES ${web_include} LIBS fmt::fmt DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)
tarvix_web_target(CLI11::CLI11 INCLUDES ${web_include})
tarvix_web_target(SQLite::SQLite3 INCLUDES ${deps}/include LIBS ${deps}/lib/libsqlite3.a)
tarvix_web_target(PkgConfig::BULLET INCLUDES ${deps}/include/bullet
                  LIBS "${deps}/lib/libBulletDynamics.a;${deps}/lib/libBulletCollision.a;${deps}/lib/libLinearMath.a")
tarvix_web_target(SDL2::SDL2 INCLUDES ${deps}/include/SDL2 LIBS ${deps}/lib/libSDL2.a)
tarvix_web_target(SDL2_mixer::SDL2_mixer INCLUDES ${deps}/include/SDL2 LIBS "${deps}/lib/libSDL2_mixer.a;SDL2::SDL2")
tarvix_web_target(OpenGL::GL)
# Natively the stb implementations come from libstb; here from one file of our own.
add_library(web_stb STATIC ${PROJECT_SOURCE_DIR}/web/src/StbImplementations.c)
target_include_directories(web_stb SYSTEM PRIVATE ${web_include})
tarvix_web_target(PkgConfig::STB INCLUDES ${web_include}/stb LIBS web_stb)
set(STB_FOUND TRUE)
set(IMGUI_FOUND FALSE)
include(${PROJECT_SOURCE_DIR}/web/nav/WebNav.cmake)
