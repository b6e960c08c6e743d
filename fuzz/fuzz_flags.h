#pragma once
// Flags a fuzz target runs with unless its command line gives them again (say a smaller
// -max_len, so that inputs stay small and fast). They are put before the command line's
// own flags, and libFuzzer takes the last value of a flag.
//   FUZZ_DEFAULT_FLAGS("-max_len=1024")

#include <initializer_list>
#include <vector>

inline int fuzz_default_flags(int* argc, char*** argv, std::initializer_list<const char*> flags) {
    static std::vector<char*> s_Args;
    s_Args.assign(*argv, *argv + 1);
    for (const char* flag : flags)
        s_Args.push_back(const_cast<char*>(flag));
    s_Args.insert(s_Args.end(), *argv + 1, *argv + *argc);
    *argc = int(s_Args.size());
    s_Args.push_back(nullptr);
    *argv = s_Args.data();
    return 0;
}

#define FUZZ_DEFAULT_FLAGS(...)                                    \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { \
        return fuzz_default_flags(argc, argv, {__VA_ARGS__});      \
    }
