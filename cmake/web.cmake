# The browser build (emscripten): the game as pinecamp.html, .js and .wasm
# with its asset bundle (pinecamp.data). The libraries come from
# PINECAMP_WEB_DEPS, the prefix web/build-deps.sh installs into; the SDL
# runtime is linked in, and the browser's own pieces are in web/src.
set(PINECAMP_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH
    "Where web/build-deps.sh installed the libraries")
set(deps ${PINECAMP_WEB_DEPS})
if(NOT EXISTS ${deps}/lib/libSDL2.a)
  message(FATAL_ERROR "No libraries in ${deps}: run web/build-deps.sh ${deps}/.. first")
endif()

# Everything native but the pieces the browser replaces: the runtime module
# and its loader, the X11 render path, the library opener, the threaded
# art rasteriser and the decoding of preloaded effects at once.
pinecamp_sources(WEB_SOURCES engine/core engine/actions engine/runtime engine/input
                 engine/media engine/audio engine/store engine/backends/sdl app bridge screens
                 game host cli web/src)
file(GLOB activity_dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/activities/*)
pinecamp_sources(ACTIVITY_SOURCES ${activity_dirs})
list(APPEND WEB_SOURCES ${ACTIVITY_SOURCES})
list(FILTER WEB_SOURCES EXCLUDE REGEX
     "/engine/backends/sdl/(render_path|late_library|art_rasteriser|effect_preloads)\\.cpp$|/cli/main\\.cpp$")

add_executable(pinecamp ${WEB_SOURCES})
set_target_properties(pinecamp PROPERTIES SUFFIX ".html")
target_include_directories(pinecamp PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(pinecamp SYSTEM PRIVATE ${deps}/include ${deps}/include/SDL2)
target_compile_definitions(pinecamp PRIVATE PINECAMP_VERSION="${PROJECT_VERSION}"
                                            PINECAMP_ASSET_DIR="/assets")
target_link_libraries(pinecamp PRIVATE
  ${deps}/lib/libSDL2_ttf.a ${deps}/lib/libfreetype.a ${deps}/lib/libSDL2_image.a
  ${deps}/lib/libSDL2_mixer.a ${deps}/lib/libSDL2.a ${deps}/lib/libtinyxml2.a)

# Labels are drawn in Andika, where the desktop finds it: the same path in the bundle.
set(web_font /usr/share/fonts/truetype/andika/Andika-Regular.ttf)
if(NOT EXISTS ${web_font})
  message(FATAL_ERROR "${web_font} is missing (Debian's fonts-sil-andika)")
endif()

set(web_dir ${CMAKE_SOURCE_DIR}/web)
target_link_options(pinecamp PRIVATE
  # No Asyncify: the page's animation frames drive the frame loop
  # (emscripten_set_main_loop), one pass each. The wasm is 0.99 MB gzipped
  # (1.30 MB with Asyncify, 1.01 MB with it cut down to the loop's callers),
  # at the same speed, and the game's steps keep in time with the display
  # (they did not while the loop slept by timer). The measurement:
  # bench/README.md, "The frame loop in the browser".
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
  -sFORCE_FILESYSTEM -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=callMain,FS,IDBFS,UTF8ToString,ccall
  -sEXPORTED_FUNCTIONS=_main,_pinecamp_state,_pinecamp_time,_pinecamp_shot_encoded,_malloc,_free
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--pre-js ${web_dir}/early_audio.js"
  "SHELL:--js-library ${web_dir}/art_workers.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font}@${web_font}")
set_property(TARGET pinecamp APPEND PROPERTY LINK_DEPENDS
             ${web_dir}/shell.html ${web_dir}/pre.js ${web_dir}/early_audio.js
             ${web_dir}/art_workers.js)

# The art worker the page runs a few of (web/art_workers.js): the
# rasteriser's drawing code alone, as pinecamp_art.js and .wasm.
add_executable(pinecamp_art web/worker/art_worker.cpp engine/backends/sdl/art_raster.cpp
               engine/backends/sdl/image_files.cpp engine/backends/sdl/svg_document.cpp
               engine/store/durable_file.cpp)
target_include_directories(pinecamp_art PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(pinecamp_art SYSTEM PRIVATE ${deps}/include ${deps}/include/SDL2)
target_link_libraries(pinecamp_art PRIVATE
  ${deps}/lib/libSDL2_image.a ${deps}/lib/libSDL2.a ${deps}/lib/libtinyxml2.a)
target_link_options(pinecamp_art PRIVATE
  --no-entry -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH
  -sEXPORTED_FUNCTIONS=_malloc,_free -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  "SHELL:--pre-js ${web_dir}/worker/art_worker_pre.js")
set_property(TARGET pinecamp_art APPEND PROPERTY LINK_DEPENDS
             ${web_dir}/worker/art_worker_pre.js)
add_dependencies(pinecamp pinecamp_art)

# The scenarios, for the page that plays one.
add_custom_command(TARGET pinecamp POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/tests/scenarios
          ${CMAKE_BINARY_DIR}/scenarios)
