/*
 * Keeps one scratch folder per process, steps file jobs to their end and reads the thread's CPU
 * clock. The first successful call fills s_Folder, and later calls return that path whatever name
 * they pass.
 */
#include "bench/bench_files.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "game/files/filer.h"

namespace {

std::string s_Folder;

}  // namespace

const std::string& bench_documents_folder(const char* name) {
    if (!s_Folder.empty())
        return s_Folder;
    std::string pattern = std::string("/tmp/pw-") + name + "-XXXXXX";
    // mkdtemp writes over the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        return s_Folder;
    s_Folder = buffer.data();
    std::atexit([] { std::filesystem::remove_all(s_Folder); });
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Folder.c_str());
    return s_Folder;
}

bool bench_run_steps(int (*step)(int*, int*)) {
    int percent = 0;
    for (int i = 0; i < 10000; ++i) {
        int error = 0;
        const int r = step(&percent, &error);
        // Completion is tested before the error, so a step returning 1 succeeds even with error
        // set.
        if (r == 1)
            return true;
        if (error != 0)
            return false;
    }
    return false;
}

double bench_thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
