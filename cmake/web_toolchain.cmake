# The browser build's libraries and flags (Debian's emscripten, used through emcmake).
#
# Debian's emscripten cannot download its ports (SDL2, FreeType and the like): the build uses its
# built-in libraries only (WebGL, OpenAL, html5). The two header-only libraries the game reads
# (JSON and the stb picture coders) come from the host's Debian packages, through a folder that
# holds them alone, since the host's /usr/include as a whole would shadow the web C library.
set(TILVORA_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${TILVORA_HOST_HEADERS})
foreach(header_dir nlohmann stb)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${header_dir} ${TILVORA_HOST_HEADERS}/${header_dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${TILVORA_HOST_HEADERS})
set(STB_INCLUDE_DIR ${TILVORA_HOST_HEADERS}/stb)

# The timed sequences are coroutines whose scheduler hands over by tail call: wasm tail calls
# (Chrome 112, Firefox 121, Safari 18.2 and later). The game's failures and damaged assets are
# exceptions: wasm's own exception handling (faster and smaller than emulating it in script).
# Its C++ library (libc++ 13) has coroutines only as std::experimental (engine/core/coroutine.h
# takes them from there), which its compiler warns will go in a later release than this one.
add_compile_options(-mtail-call -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fwasm-exceptions)

# The browser's download is built for size (MinSizeRel, as `make web` configures it) at the
# smallest the compiler makes, -Oz, and so is the code wasm-opt rewrites at link time: 6 KB less
# than -Os, and a frame as fast (bench/web_figures.sh). The decoders keep -O2 (CMakeLists.txt).
add_compile_options($<$<CONFIG:MinSizeRel>:-Oz>)
add_link_options($<$<CONFIG:MinSizeRel>:-Oz>)
# And optimised as one program at link time: the code shared by the engine, the game and the
# app is inlined or dropped across their libraries, 12 KB off the code's brotli download, which
# a phone on a slow link waits for before the first frame.
add_compile_options($<$<CONFIG:MinSizeRel>:-flto>)
add_link_options($<$<CONFIG:MinSizeRel>:-flto>)
# The small allocator (the game allocates little once a scene is up) and wasm-opt run until it
# finds nothing more to take out: 5 KB off the code's download between them.
add_link_options(-sMALLOC=emmalloc "-sBINARYEN_EXTRA_PASSES=--converge")
