# Copies the resource folder next to the executable, all but text/: the text sources are
# built into language files and the HUD table there instead.
#   cmake -DSOURCE=<resources> -DDESTINATION=<bin/resources> -P CopyResources.cmake
file(MAKE_DIRECTORY "${DESTINATION}")
file(GLOB entries LIST_DIRECTORIES true "${SOURCE}/*")
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  if(NOT name STREQUAL "text")
    file(COPY "${entry}" DESTINATION "${DESTINATION}")
  endif()
endforeach()
