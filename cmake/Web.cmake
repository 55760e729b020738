# The libraries of the WebAssembly build (emcmake), from the prefix that
# scripts/setup-web fills: SDL2, SDL2_mixer, SDL2_ttf and freetype compiled
# from Debian's source packages, and copies of the header-only libraries, so
# that nothing is read from the host's /usr/include. Gives the same target
# names as the desktop's packages.

if(NOT KNOCK_WEB_PREFIX OR NOT EXISTS "${KNOCK_WEB_PREFIX}/.knock-stamp")
  message(FATAL_ERROR "The web build needs -DKNOCK_WEB_PREFIX=<folder scripts/setup-web made> (scripts/serve-web sets it)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${KNOCK_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${KNOCK_WEB_PREFIX})

find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# Static builds install no alias targets of these two.
foreach(library SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE freetype)

foreach(header_library nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  add_library(${header_library} INTERFACE IMPORTED)
  target_include_directories(${header_library} SYSTEM INTERFACE ${KNOCK_WEB_PREFIX}/include)
endforeach()

# Debian's stb is a compiled library; here its implementations are compiled
# from the same headers.
set(knock_stb_source ${CMAKE_BINARY_DIR}/stb_implementations.c)
file(CONFIGURE OUTPUT ${knock_stb_source}
     CONTENT "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n#define STB_IMAGE_RESIZE_IMPLEMENTATION\n#include <stb_image_resize.h>\n")
enable_language(C)
add_library(knock_stb STATIC ${knock_stb_source})
target_include_directories(knock_stb SYSTEM PUBLIC ${KNOCK_WEB_PREFIX}/include/stb)
target_compile_options(knock_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS knock_stb)

# The SDL built here (not emscripten's own port) calls these page helpers,
# which only the port's link would otherwise bring in.
# (From a file: a dollar sign does not survive the build tool's shell.)
set(knock_page_helpers ${CMAKE_BINARY_DIR}/sdl_page_helpers.txt)
file(CONFIGURE OUTPUT ${knock_page_helpers} CONTENT "$autoResumeAudioContext\n$dynCall\n")
add_link_options(-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${knock_page_helpers})

# Exceptions stay on: the command line's parser reports through them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The coroutine types come from <experimental/coroutine> here (engine/core/StdCompat.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
