# The fonts ship with the build: copied from Debian's font packages into the
# fonts folder beside the program, with each package's licence, so that a
# build carried elsewhere (a web page's files, a phone's assets) draws the same
# text as this machine. The text rasteriser looks there first.
#
# Gives the target knock_fonts and KNOCK_FONTS_DIR (the folder it fills).

set(KNOCK_FONTS_DIR ${CMAKE_BINARY_DIR}/app/fonts)
# font file | the Debian package it comes from
set(knock_fonts
    /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf fonts-quicksand
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf fonts-dejavu-core
    /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf fonts-noto-color-emoji)
set(knock_font_outputs)
while(knock_fonts)
  list(POP_FRONT knock_fonts font package)
  get_filename_component(font_name ${font} NAME)
  set(licence /usr/share/doc/${package}/copyright)
  foreach(file ${font} ${licence})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} not found: run scripts/setup (it installs ${package})")
    endif()
  endforeach()
  add_custom_command(OUTPUT ${KNOCK_FONTS_DIR}/${font_name} ${KNOCK_FONTS_DIR}/${package}.copyright
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${KNOCK_FONTS_DIR}
                     COMMAND ${CMAKE_COMMAND} -E copy ${font} ${KNOCK_FONTS_DIR}/${font_name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${KNOCK_FONTS_DIR}/${package}.copyright
                     DEPENDS ${font} ${licence}
                     VERBATIM)
  list(APPEND knock_font_outputs ${KNOCK_FONTS_DIR}/${font_name} ${KNOCK_FONTS_DIR}/${package}.copyright)
endwhile()
add_custom_target(knock_fonts ALL DEPENDS ${knock_font_outputs})
