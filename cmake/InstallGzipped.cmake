# SPDX-License-Identifier: GPL-3.0-or-later

find_program(GZIP gzip REQUIRED)

# Installs file gzipped into destination, compressed as Debian wants manual pages and changelogs:
# at the highest level and without the file's name and time (gzip -9n), so that each build makes
# the same bytes.
function(tpr_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    DEPENDS ${file}
    VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# A manual page written in roff, with the project's version filled in.
function(tpr_install_manual_page source)
  get_filename_component(page ${source} NAME_WLE)
  configure_file(${source} ${CMAKE_CURRENT_BINARY_DIR}/${page} @ONLY)
  tpr_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
