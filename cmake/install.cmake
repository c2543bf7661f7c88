# Installing the program as a Linux desktop expects it, and packing it for
# Debian with cpack. The program finds its assets from its own real path:
# `assets` beside it in a build folder (the link made here), share/pinecamp
# under the prefix once installed (cli/asset_dir.h); the SDL runtime module
# in lib/pinecamp (engine/backends/sdl_loader).

set(PINECAMP_APP_ID org.pinecamp.Pinecamp)

# The build folder's program finds the source tree's assets beside itself.
if(NOT EXISTS ${CMAKE_BINARY_DIR}/assets)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
endif()

install(TARGETS pinecamp RUNTIME DESTINATION bin)
install(TARGETS pinecamp_sdl_runtime LIBRARY DESTINATION lib/pinecamp)
# Art, sound, particles and manifests; the notes for whoever draws them stay behind.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/pinecamp
        PATTERN "*.md" EXCLUDE PATTERN "reference" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PINECAMP_APP_ID}.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PINECAMP_APP_ID}.svg
        DESTINATION share/icons/hicolor/scalable/apps)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${PINECAMP_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${PINECAMP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${PINECAMP_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/scenarios.md
              ${CMAKE_SOURCE_DIR}/packaging/NOTICES
        DESTINATION share/doc/pinecamp)

# The Debian packages of libraries the program opens late (dlopen), which
# dpkg-shlibdeps cannot see: asked of dpkg for the library this build found,
# with Debian 12's name when dpkg does not know it.
set(late_libraries
    "libSDL2_image-2.0.so.0=libsdl2-image-2.0-0"
    "libSDL2_mixer-2.0.so.0=libsdl2-mixer-2.0-0"
    "libasound.so.2=libasound2")
set(late_packages)
find_program(DPKG_QUERY dpkg-query)
foreach(entry ${late_libraries})
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 soname)
  list(GET pair 1 package)
  find_library(late_${soname} NAMES ${soname} NO_CACHE)
  if(DPKG_QUERY AND late_${soname})
    execute_process(COMMAND ${DPKG_QUERY} -S ${late_${soname}} OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND owner MATCHES "^([^:,]+)")
      set(package ${CMAKE_MATCH_1})
    endif()
  endif()
  list(APPEND late_packages ${package})
endforeach()
# Labels fall back to Andika, else DejaVu Sans (engine/backends/sdl/fonts.cpp).
list(APPEND late_packages fonts-sil-andika fonts-dejavu-core)
list(JOIN late_packages ", " PINECAMP_LATE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pinecamp)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Pinecamp developers <pinecamp@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "camping game for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A landscape touch game for children of three to six: a camping holiday in five\nactivities, found by shape and colour, with no reading needed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${PINECAMP_LATE_DEPENDS})
set(CPACK_STRIP_FILES ON)
include(CPack)
