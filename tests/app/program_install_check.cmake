# Installs the build tree into a scratch prefix and checks that the program,
# the table tool, their manual pages, the desktop entry, the metainfo, the
# lesson files' MIME type, the icon at every size of the theme and the package
# documents land where the desktop and the package expect them; where the
# desktop's own tools are installed, that they make of these files the type
# of *.gravitaria, with its icon, opened by the entry.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P program_install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
foreach(file
    bin/gravitaria
    bin/gravitaria-table
    share/man/man1/gravitaria.1.gz
    share/man/man1/gravitaria-table.1.gz
    share/applications/org.example.Gravitaria.desktop
    share/metainfo/org.example.Gravitaria.metainfo.xml
    share/mime/packages/org.example.Gravitaria.xml
    share/doc/gravitaria/copyright
    share/doc/gravitaria/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Each icon is a PNG of its directory's size (width and height in the header).
foreach(size 16 32 48 64 128 256)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/gravitaria.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "not installed: the ${size} px icon")
  endif()
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 dims)
  string(SUBSTRING "${dims}" 0 8 wh)
  string(SUBSTRING "${dims}" 8 8 hh)
  math(EXPR w "0x${wh}")
  math(EXPR h "0x${hh}")
  if(NOT header MATCHES "^89504e47" OR NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "the ${size} px icon is not a ${size} x ${size} PNG (${w} x ${h})")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/org.example.Gravitaria.desktop" entry)
if(NOT entry MATCHES "\nExec=gravitaria %f\n" OR NOT entry MATCHES "\nIcon=gravitaria\n")
  message(FATAL_ERROR "the installed entry does not start the installed program with its icon")
endif()
if(NOT entry MATCHES "\nMimeType=application/x-gravitaria-lesson;\n")
  message(FATAL_ERROR "the installed entry does not open lesson files")
endif()

# The caches the package's triggers build on a system, built here in the
# scratch prefix: the extension gives the type, the type its French name and
# the program's icon, and the entry opens it.
find_program(UPDATE_MIME update-mime-database)
find_program(UPDATE_DESKTOP update-desktop-database)
if(UPDATE_MIME AND UPDATE_DESKTOP)
  execute_process(COMMAND "${UPDATE_MIME}" "${PREFIX}/share/mime" RESULT_VARIABLE mime_result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  execute_process(COMMAND "${UPDATE_DESKTOP}" "${PREFIX}/share/applications" RESULT_VARIABLE desktop_result
                  OUTPUT_VARIABLE desktop_output ERROR_VARIABLE desktop_output)
  # update-mime-database reports a malformed package file and goes on.
  if(NOT mime_result EQUAL 0 OR NOT desktop_result EQUAL 0 OR output MATCHES "rror|arning")
    message(FATAL_ERROR "update-mime-database or update-desktop-database failed:\n${output}${desktop_output}")
  endif()
  file(READ "${PREFIX}/share/mime/globs2" globs)
  file(READ "${PREFIX}/share/mime/generic-icons" icons)
  file(READ "${PREFIX}/share/applications/mimeinfo.cache" handlers)
  set(type_file "${PREFIX}/share/mime/application/x-gravitaria-lesson.xml")
  if(NOT globs MATCHES "\n[0-9]+:application/x-gravitaria-lesson:\\*\\.gravitaria\n")
    message(FATAL_ERROR "*.gravitaria is not application/x-gravitaria-lesson:\n${globs}")
  elseif(NOT icons MATCHES "(^|\n)application/x-gravitaria-lesson:gravitaria\n")
    message(FATAL_ERROR "the lesson type does not take the program's icon:\n${icons}")
  elseif(NOT handlers MATCHES "\napplication/x-gravitaria-lesson=org\\.example\\.Gravitaria\\.desktop;")
    message(FATAL_ERROR "the desktop entry does not open lesson files:\n${handlers}")
  elseif(NOT EXISTS "${type_file}")
    message(FATAL_ERROR "no ${type_file}")
  endif()
  file(READ "${type_file}" type_description)
  if(NOT type_description MATCHES "<comment xml:lang=\"fr\">Leçon Gravitaria</comment>")
    message(FATAL_ERROR "the lesson type has no French name:\n${type_description}")
  endif()
else()
  message(STATUS "update-mime-database or update-desktop-database missing: the MIME caches are not checked")
endif()
message(STATUS "installed under ${PREFIX}")
