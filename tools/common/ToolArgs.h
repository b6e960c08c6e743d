#pragma once
// The build's tools take their files by position. A word starting with '-' ("--help",
// "-o") is a flag they do not have: it gets the usage line, never a file written under
// that name.
inline bool tool_args_are_files(int argc, char** argv, int first = 1) {
    for (int i = first; i < argc; ++i)
        if (argv[i][0] == '-')
            return false;
    return true;
}
