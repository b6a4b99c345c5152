# halvane_compile_catalogues(VAR DIR): Qt's lrelease (Debian's qt6-l10n-tools) compiles every catalogue
# of res/translations into DIR/halvane_LANG.qm, at build time; VAR names the compiled files. The window
# builds them in as resources, the send page as a table of its own texts; each directory compiles its
# own copies (eleven small lrelease runs), since a file made by another directory's command is no
# dependency the Makefile generator can follow.
function(halvane_compile_catalogues var dir)
  find_program(HALVANE_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
  find_program(HALVANE_LRELEASE lrelease)
  if(NOT HALVANE_LRELEASE)
    message(FATAL_ERROR "lrelease not found: install Debian's qt6-l10n-tools (scripts/deps does)")
  endif()
  file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/translations/halvane_*.ts)
  set(compiled_catalogues)
  file(MAKE_DIRECTORY ${dir})
  foreach(catalogue ${catalogues})
    get_filename_component(name ${catalogue} NAME_WE)
    set(compiled ${dir}/${name}.qm)
    add_custom_command(OUTPUT ${compiled} COMMAND ${HALVANE_LRELEASE} -silent ${catalogue} -qm ${compiled}
                       DEPENDS ${catalogue} VERBATIM)
    list(APPEND compiled_catalogues ${compiled})
  endforeach()
  set(${var} ${compiled_catalogues} PARENT_SCOPE)
endfunction()
