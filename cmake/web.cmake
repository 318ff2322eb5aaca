# The web build's programs, app/web/: the game for the browser, and the headless game under
# Node.js (the automation protocol, so the same scripts can be asked of the web build as of the
# desktop's). The page's game answers the protocol too (the browser test's commands), so both
# need the headless mode.
if(NOT TILVORA_HEADLESS)
  message(FATAL_ERROR "The web build's programs answer the automation protocol: configure it "
          "with TILVORA_HEADLESS on")
endif()

# The headless game for Node.js: the host's files are its files (scripts, settings, assets).
add_executable(tilvora_node app/web/node_main.cpp)
target_link_libraries(tilvora_node PRIVATE tilvora_app_headless)
target_compile_options(tilvora_node PRIVATE ${TILVORA_WARNINGS})
target_link_options(tilvora_node PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                    -sENVIRONMENT=node)

# The game for the browser: build-web/index.html (the page), tilvora.js, tilvora.wasm, and the
# assets (mounted at /assets) in two packages: tilvora.data, the first scene's files but its
# sounds, which the first frame waits for (the site writes it into the page), and
# tilvora_rest.data with its script tilvora_rest.js, every other file, the sounds among them,
# which the page fetches after the first frame (a scene asked for before it arrived waits, and
# the game holds its sounds until they are in).
#
# The assets are packed from the build's copy of assets/ (TILVORA_ASSET_DIR), where the native
# bake_font has put the baked font beside the .ttf, which the game does not read.
file(GLOB_RECURSE TILVORA_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
# What the game's first scene (app::Options::scene) reads: its file, and the pieces' templates,
# which the main menu reads for a kept game's Continue.
set(TILVORA_FIRST_SCENE_FILES scenes/MainMenu.json prefab/BL_Tetromino)
set(TILVORA_WEB_PACKAGES ${CMAKE_BINARY_DIR}/packages)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(TILVORA_FILE_PACKAGER file_packager HINTS ${EMSCRIPTEN_ROOT_PATH}/tools REQUIRED)
set(TILVORA_WEB_PACKED ${TILVORA_WEB_PACKAGES}/packed.stamp)  # the first package's folder is made
add_custom_command(OUTPUT ${TILVORA_WEB_PACKED} ${CMAKE_BINARY_DIR}/tilvora_rest.data ${CMAKE_BINARY_DIR}/tilvora_rest.js
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/split_web_packages.py ${TILVORA_ASSET_DIR}
          ${TILVORA_WEB_PACKAGES} ${TILVORA_FIRST_SCENE_FILES}
  COMMAND ${TILVORA_FILE_PACKAGER} ${CMAKE_BINARY_DIR}/tilvora_rest.data --preload
          ${TILVORA_WEB_PACKAGES}/rest@/assets --js-output=${CMAKE_BINARY_DIR}/tilvora_rest.js --no-node
  COMMAND ${CMAKE_COMMAND} -E touch ${TILVORA_WEB_PACKED}
  DEPENDS ${TILVORA_ASSET_FILES} ${TILVORA_ASSET_DIR}/fonts/game.font ${CMAKE_SOURCE_DIR}/scripts/split_web_packages.py
  COMMENT "Packing the first scene's files and the rest apart"
  VERBATIM)
add_custom_target(tilvora_web_packages DEPENDS ${TILVORA_WEB_PACKED})
add_dependencies(tilvora_web_packages tilvora_assets)

# The settings in localStorage (SettingsStore::open of the web build: memory under Node.js).
folder_sources(LOCAL_STORAGE_SETTINGS_SOURCES engine/storage/local_storage)
add_library(tilvora_local_storage_settings STATIC ${LOCAL_STORAGE_SETTINGS_SOURCES})
target_link_libraries(tilvora_local_storage_settings PUBLIC tilvora_engine)
target_compile_options(tilvora_local_storage_settings PRIVATE ${TILVORA_WARNINGS})
target_link_libraries(tilvora_app PUBLIC tilvora_local_storage_settings)
# The settings' script reaches the C library's allocator.
target_link_options(tilvora_node PRIVATE "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")

folder_sources(WEB_PLATFORM_SOURCES platform/web)
add_library(tilvora_platform_web STATIC ${WEB_PLATFORM_SOURCES})
target_link_libraries(tilvora_platform_web PUBLIC tilvora_engine)
target_compile_options(tilvora_platform_web PRIVATE ${TILVORA_WARNINGS})

add_executable(tilvora_web app/web/browser_main.cpp)
target_link_libraries(tilvora_web PRIVATE tilvora_app_headless tilvora_platform_web)
target_compile_options(tilvora_web PRIVATE ${TILVORA_WARNINGS})
add_dependencies(tilvora_web tilvora_web_packages)
add_dependencies(tilvora_node tilvora_assets)
set_target_properties(tilvora_web PROPERTIES OUTPUT_NAME tilvora SUFFIX .html
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/shell.html;${TILVORA_WEB_PACKED}")
target_link_options(tilvora_web PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tilvora_command"
  "-sEXPORTED_RUNTIME_METHODS=ccall"
  --shell-file ${CMAKE_SOURCE_DIR}/platform/web/shell.html
  --preload-file ${TILVORA_WEB_PACKAGES}/first@/assets)
# The page is index.html, beside tilvora.js, tilvora.wasm and tilvora.data.
add_custom_command(TARGET tilvora_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/tilvora.html ${CMAKE_BINARY_DIR}/index.html)

# The web build's own tests, under Node.js (ctest --test-dir build-web).
enable_testing()
add_executable(tilvora_local_storage_settings_test tests/web/local_storage_settings_test.cpp)
target_link_libraries(tilvora_local_storage_settings_test PRIVATE tilvora_local_storage_settings)
# EM_ASM names its arguments $0, $1, ...
target_compile_options(tilvora_local_storage_settings_test PRIVATE ${TILVORA_WARNINGS} -Wno-dollar-in-identifier-extension)
target_link_options(tilvora_local_storage_settings_test PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  --pre-js ${CMAKE_SOURCE_DIR}/tests/web/fake_local_storage.js)
set_target_properties(tilvora_local_storage_settings_test PROPERTIES
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/fake_local_storage.js)
add_test(NAME web.local_storage_settings
  COMMAND node --no-experimental-fetch $<TARGET_FILE:tilvora_local_storage_settings_test>)

# The site that serve-web serves: made (scripts/make_web_site.py) and served
# (scripts/serve_web.py) as the browser test has it, on small stand-in files.
foreach(site_test make_web_site serve_web)
  add_test(NAME web.${site_test} COMMAND node --test ${CMAKE_SOURCE_DIR}/tests/web/${site_test}_test.mjs)
endforeach()

# The first package holds what the main menu reads, but its sounds.
add_test(NAME web.first_package
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/first_package_test.sh $<TARGET_FILE:tilvora_node>
          ${TILVORA_WEB_PACKAGES} ${TILVORA_ASSET_DIR})
