# The files the game reads from its resource folder, each with the target that makes it. The
# game target depends on every such target, and the build writes the list into the folder as
# "resources.manifest" (lines of target, tab, file name), which the game checks at start-up:
# a missing file is named with its target instead of a game that starts without a menu. A
# listed name that ends in ".manifest" is itself a list (one file a line) of files made by
# the same target.

# pw_required_resources(TARGET file...): files below the resource folder (absolute paths;
# files elsewhere, such as generated headers, are left out).
function(pw_required_resources target)
  foreach(file IN LISTS ARGN)
    file(RELATIVE_PATH name ${PW_RESOURCE_DIR} ${file})
    if(name MATCHES "^\\.\\./" OR IS_ABSOLUTE "${name}")
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY PW_REQUIRED_RESOURCES "${target}\t${name}")
    set_property(GLOBAL APPEND PROPERTY PW_REQUIRED_RESOURCE_TARGETS ${target})
  endforeach()
endfunction()

# Writes the list (only when it changes) and makes TARGET depend on every target it names.
function(pw_write_required_resources game_target)
  get_property(lines GLOBAL PROPERTY PW_REQUIRED_RESOURCES)
  get_property(targets GLOBAL PROPERTY PW_REQUIRED_RESOURCE_TARGETS)
  list(REMOVE_DUPLICATES targets)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${PW_REQUIRED_RESOURCE_LIST} CONTENT "${text}\n" @ONLY)
  if(TARGET ${game_target})
    add_dependencies(${game_target} ${targets})
  endif()
endfunction()
