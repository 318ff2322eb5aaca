# The web build's programs: the game for the browser, and the headless game under Node.js (the
# automation protocol, so the same scripts can be asked of the web build as of the desktop's).

# The headless game for Node.js: the host's files are its files (scripts, settings, assets).
add_executable(tilvora_node app/node_main.cpp)
target_link_libraries(tilvora_node PRIVATE tilvora_app)
target_compile_options(tilvora_node PRIVATE ${TILVORA_WARNINGS})
target_link_options(tilvora_node PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                    -sENVIRONMENT=node)
