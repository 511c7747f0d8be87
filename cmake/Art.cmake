# Art: bakes every vector sheet content/art/NAME.svg to ${EVAC_ART_DIR}/NAME.png with
# rsvg-convert (Debian: librsvg2-bin). Each PNG is rebuilt only when its SVG changes.
# Machines without rsvg-convert skip baking with one message; the app then finds no PNGs in
# EVAC_ART_DIR and the image loader logs the missing sheets. The web build bakes them too,
# for its content package.
set(EVAC_ART_DIR ${CMAKE_BINARY_DIR}/art)
set(EVAC_ART_BAKED OFF)

find_program(EVAC_RSVG_CONVERT rsvg-convert)
if(NOT EVAC_RSVG_CONVERT)
  message(STATUS "Art: rsvg-convert not found (install librsvg2-bin); sprite sheets are not baked")
  return()
endif()

file(GLOB EVAC_ART_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.svg)
set(EVAC_ART_PNGS)
foreach(svg ${EVAC_ART_SOURCES})
  get_filename_component(name ${svg} NAME_WE)
  set(png ${EVAC_ART_DIR}/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${EVAC_ART_DIR}
    COMMAND ${EVAC_RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Baking art/${name}.png"
    VERBATIM)
  list(APPEND EVAC_ART_PNGS ${png})
endforeach()
add_custom_target(evac_art ALL DEPENDS ${EVAC_ART_PNGS})
set(EVAC_ART_BAKED ON)

# The tests read baked sheets; evac_tests is defined later, so wire it up once the
# top directory is done.
function(evac_art_for_tests)
  if(TARGET evac_tests)
    add_dependencies(evac_tests evac_art)
    target_compile_definitions(evac_tests PRIVATE EVAC_ART_DIR="${EVAC_ART_DIR}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL evac_art_for_tests)
