# Writes the HUD's layout table from the HUD_LAYOUT lines of the HUD library's sources:
#
#   cmake -D PW_SOURCE_LIST=<file naming one source per line> -D PW_OUT=<table.cpp>
#         -P HudLayoutTable.cmake
#
# A line registers a screen when it starts (after blanks) with HUD_LAYOUT(type, forms, factory).
# The table names every factory, so the linker keeps each screen's object file. Rows follow
# the sources in sorted order, then their lines; the file is rewritten only when it changes.
file(STRINGS "${PW_SOURCE_LIST}" sources)
list(SORT sources)
set(declarations "")
set(rows "")
set(count 0)
set(pattern "^[ \t]*HUD_LAYOUT\\(([^,()]+),([^,()]+),([^,()]+)\\)")
foreach(source IN LISTS sources)
  if(NOT source MATCHES "\\.cpp$" OR NOT EXISTS "${source}")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "^[ \t]*HUD_LAYOUT\\(")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${pattern}")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_1}" type)
    string(STRIP "${CMAKE_MATCH_2}" forms)
    string(STRIP "${CMAKE_MATCH_3}" factory)
    string(APPEND declarations "HudLayout* ${factory}(const HudLayoutArgs& args);\n")
    string(APPEND rows "    {${type}, uint32_t(${forms}), &${factory}, \"${factory}\"},\n")
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
set(text "// Written by the build from the HUD_LAYOUT lines of the HUD's sources (cmake/HudLayoutTable.cmake).
#include \"hud/HudLayoutRegistry.h\"

${declarations}
const HudLayoutTableRow g_HudLayoutTable[] = {
${rows}    {0, 0, nullptr, nullptr},
};
const int g_HudLayoutTableCount = ${count};
")
set(old "")
if(EXISTS "${PW_OUT}")
  file(READ "${PW_OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${PW_OUT}" "${text}")
endif()
