# Copies the resource folder next to the executable, all but text/: the text sources are
# built into language files and the HUD table there instead. LIST, the list of the resources
# the game needs (cmake/RequiredResources.cmake), is copied with them.
#   cmake -DSOURCE=<resources> -DDESTINATION=<bin/resources> -DLIST=<file> -P CopyResources.cmake
file(MAKE_DIRECTORY "${DESTINATION}")
file(GLOB entries LIST_DIRECTORIES true "${SOURCE}/*")
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  if(NOT name STREQUAL "text")
    file(COPY "${entry}" DESTINATION "${DESTINATION}")
  endif()
endforeach()
if(DEFINED LIST)
  file(COPY "${LIST}" DESTINATION "${DESTINATION}")
endif()
