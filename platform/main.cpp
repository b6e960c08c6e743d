// parkwright: the game's entry point.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "engine/HelixEngineiPhone.h"
#include "platform/host/ResourceRoot.h"

namespace {

struct RunOptions {
    bool headless = false;
    long frames = -1;  // -1: until the window closes
    std::string screenshot;
    std::string resources;
    bool log = false;
};

void usage() {
    fprintf(stderr,
            "usage: parkwright [--headless] [--frames N] [--screenshot FILE] [--resources DIR] [--log]\n");
}

bool parse(int argc, char** argv, RunOptions& out) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](const char*& v) {
            if (i + 1 >= argc)
                return false;
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (strcmp(a, "--headless") == 0) {
            out.headless = true;
        } else if (strcmp(a, "--log") == 0) {
            out.log = true;
        } else if (strcmp(a, "--frames") == 0) {
            if (!value(v))
                return false;
            char* end = nullptr;
            long n = strtol(v, &end, 10);
            if (end == v || *end != '\0' || n < 0)
                return false;
            out.frames = n;
        } else if (strcmp(a, "--screenshot") == 0) {
            if (!value(v))
                return false;
            out.screenshot = v;
        } else if (strcmp(a, "--resources") == 0) {
            if (!value(v))
                return false;
            out.resources = v;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    if (!options.resources.empty())
        host::resource_root_set(options.resources);
    HelixEngineConfig config = helix_startup_config();
    config.m_LoggingEnabled = options.log ? 1 : 0;
    auto* engine = new HelixEngineiPhone(&config);
    // Without a window there is nothing to close: a run without a frame count stops after 60.
    long frames = options.frames >= 0 ? options.frames : 60;
    const float step = 1.0f / 60.0f;
    for (long i = 0; i < frames; ++i) {
        engine->Update(step);
        engine->Draw();
    }
    if (!options.screenshot.empty())
        fprintf(stderr, "parkwright: nothing was presented, so no screenshot was written\n");
    delete engine;
    return 0;
}
