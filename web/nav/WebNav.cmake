# Navigation in the browser build: recast_nav, the name the engine links, as on the desktop. Detour's
# calls are answered by the navigation library's own WebAssembly build (nav-*.js, reached from
# DetourNavMesh.cpp and DetourCrowd.cpp), which the page loads before the game starts.
set(web_nav_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(recast_nav INTERFACE)
target_include_directories(recast_nav SYSTEM INTERFACE /usr/include/recastnavigation)
add_library(web_nav STATIC ${web_nav_dir}/DetourNavMesh.cpp ${web_nav_dir}/DetourCrowd.cpp)
target_include_directories(web_nav SYSTEM PRIVATE /usr/include/recastnavigation)
set(TARVIX_WEB_NAV_JS ${web_nav_dir}/nav-objects.js ${web_nav_dir}/nav-bake.js ${web_nav_dir}/nav-query.js
                      ${web_nav_dir}/nav-crowd.js)
foreach(js ${TARVIX_WEB_NAV_JS})
  target_link_options(web_nav INTERFACE "SHELL:--js-library ${js}")
endforeach()
target_link_libraries(recast_nav INTERFACE $<BUILD_INTERFACE:web_nav>)
# The bake is the engine's: here it runs the library's own Recast (engine/CMakeLists.txt swaps it in).
set(TARVIX_WEB_NAV_BAKE ${web_nav_dir}/NavMeshBake.cpp)
