#pragma once
// The footpath tool's list of footpath types, rebuilt when research makes objects
// available. Until the footpath tool is in the game there is no list to rebuild.

// Rebuilds the tool's type list from the loaded footpath objects.
void footpath_tool_build_type_list();
