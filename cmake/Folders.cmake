# Adding the project's folders: a missing piece stops the configuration with
# a message that names it, instead of leaving it out of the build.

# add_subdirectory(dir), refused with a clear message when dir has no
# CMakeLists.txt.
function(gravitaria_add_folder dir)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    message(FATAL_ERROR
      "Gravitaria: ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt is missing; "
      "the source tree is incomplete (fetch it again, or restore that folder).")
  endif()
  add_subdirectory(${dir})
endfunction()

# include(file) of a folder's part, refused with a clear message when missing.
function(gravitaria_include_part file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Gravitaria: ${file} is missing; the source tree is incomplete.")
  endif()
  include(${file})
endfunction()

# Stops the configuration when `target` links any of the targets after it,
# directly: the folders' one-way order.
function(gravitaria_forbid_links target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(NOT libs)
    return()
  endif()
  foreach(forbidden ${ARGN})
    if(forbidden IN_LIST libs)
      message(FATAL_ERROR "${target} must not depend on ${forbidden}")
    endif()
  endforeach()
endfunction()
