# SPDX-License-Identifier: GPL-3.0-or-later
# PNG icons drawn from the SVGs at build time by rsvg-convert (librsvg2-bin).
find_program(VORN_RSVG_CONVERT rsvg-convert REQUIRED)

# vorn_render_icon(SVG SIZE PNG): the rule that draws SVG into PNG, SIZE pixels square.
function(vorn_render_icon svg size png)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${VORN_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
endfunction()
