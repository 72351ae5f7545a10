# Navigation in the browser build: recast_nav, the name the engine links, as on the desktop.
add_library(recast_nav INTERFACE)
target_include_directories(recast_nav SYSTEM INTERFACE /usr/include/recastnavigation)
add_library(web_nav STATIC ${CMAKE_CURRENT_LIST_DIR}/NavUnavailable.cpp)
target_include_directories(web_nav SYSTEM PRIVATE /usr/include/recastnavigation)
target_link_libraries(recast_nav INTERFACE $<BUILD_INTERFACE:web_nav>)
