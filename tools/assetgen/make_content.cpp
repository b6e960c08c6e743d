// make_content: draws the game's own images and writes the sprite data file and the
// project's own objects.
//   make_content SPRITE_FILE [OBJECT_FOLDER [CATALOGUE MANIFEST [GALLERY]]]
//     (the catalogue's objects too, the manifest listing every object file written, and a
//     contact sheet of the ride objects for people to look at)
//   make_content --ui CENSUS ANIMATIONS FONT FOLDER    (the HUD's textures, fonts and animations)
//   make_content --track-gallery RIDE_TYPE PNG          (a contact sheet of a ride type's track art)
//   make_content --flat-gallery PNG                     (the ride gallery's flat-ride rows alone)
//   make_content --preview-gallery PNG                  (the ride selector's pictures of the rides)
//   make_content --car-sheets FOLDER                    (every ride's cars in three colour schemes)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "tools/assetgen/ContentGallery.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentManifest.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRoster.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentUi.h"
#include "tools/assetgen/ContentZoom.h"
#include "tools/common/ToolArgs.h"

namespace {

void print_line(void*, const char* line) { std::fprintf(stderr, "make_content: %s\n", line); }

}  // namespace

int main(int argc, char** argv) {
    engine_log_add_listener(print_line, nullptr);
    if (argc == 6 && std::string(argv[1]) == "--ui") {
        std::string error;
        if (!content_ui_make(argv[2], argv[3], argv[4], argv[5], &error)) {
            std::fprintf(stderr, "make_content: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--track-gallery") {
        std::vector<std::string> lines;
        if (!content_track_gallery(std::atoi(argv[2]), argv[3], &lines)) {
            std::fprintf(stderr, "make_content: %s could not be written\n", argv[3]);
            return 1;
        }
        for (const std::string& line : lines)
            std::printf("%s\n", line.c_str());
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--flat-gallery") {
        // The flat rides' objects only, for looking at them without the whole build.
        std::string error;
        std::vector<ContentRosterRow> rows;
        for (const ContentRosterRow& row : content_roster_rows(&error))
            if (row.m_Kind == CONTENT_ROSTER_FLAT)
                rows.push_back(row);
        std::vector<ContentObject> objects;
        if (rows.empty() || !content_build_roster_objects(rows, "ride_roster.txt", &objects, &error) ||
            !content_write_ride_gallery(objects, argv[2], &error)) {
            std::fprintf(stderr, "make_content: %s\n", error.empty() ? "no flat ride rows" : error.c_str());
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--preview-gallery") {
        std::string error;
        std::vector<ContentObject> objects;
        if (!content_build_ride_objects(&objects, &error) ||
            !content_write_ride_preview_sheet(objects, argv[2], &error)) {
            std::fprintf(stderr, "make_content: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--car-sheets") {
        std::string error;
        std::vector<ContentObject> objects;
        if (!content_build_ride_objects(&objects, &error) || !content_write_car_sheets(objects, argv[2], &error)) {
            std::fprintf(stderr, "make_content: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if ((argc != 2 && argc != 3 && argc != 5 && argc != 6) || !tool_args_are_files(argc, argv)) {
        std::fprintf(stderr,
                     "usage: make_content SPRITE_FILE [OBJECT_FOLDER [CATALOGUE MANIFEST [GALLERY]]]\n"
                     "       make_content --ui CENSUS ANIMATIONS FONT FOLDER\n"
                     "       make_content --track-gallery RIDE_TYPE PNG\n"
                     "       make_content --flat-gallery PNG\n"
                     "       make_content --preview-gallery PNG\n"
                     "       make_content --car-sheets FOLDER\n");
        return 2;
    }
    // The objects first: a bad catalogue row stops the build before anything is drawn.
    std::string error;
    std::vector<ContentObject> objects;
    if (argc >= 3 && (!content_build_objects(&objects, &error, argc >= 5 ? argv[3] : "") ||
                      !content_build_ride_objects(&objects, &error))) {
        std::fprintf(stderr, "make_content: %s\n", error.c_str());
        return 1;
    }
    SpriteDataWriter writer;
    ContentZoomReport zoom;
    std::vector<std::string> lines;
    if (!content_build_sprite_data(writer, &error, nullptr, nullptr, &zoom, &lines)) {
        std::fprintf(stderr, "make_content: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& line : lines)
        std::printf("make_content: %s\n", line.c_str());
    for (const std::string& line : zoom.m_Lines)
        std::printf("make_content: %s\n", line.c_str());
    if (!writer.WriteFile(argv[1])) {
        std::fprintf(stderr, "make_content: %s could not be written\n", argv[1]);
        return 1;
    }
    std::string manifest;
    std::vector<std::string> written;
    for (const ContentObject& object : objects) {
        const std::string name = object_file_name(object.m_Writer.FinalHeader());
        const std::string path = std::string(argv[2]) + "/" + name;
        if (!object.m_Writer.WriteFile(path)) {
            std::fprintf(stderr, "make_content: %s could not be written\n", path.c_str());
            return 1;
        }
        manifest += name + "\n";
        written.push_back(name);
    }
    if (argc >= 5) {
        std::ifstream in(argv[4], std::ios::binary);
        const std::string previous{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        content_remove_stale_objects(argv[2], previous, written);
    }
    if (argc == 6 && !content_write_ride_gallery(objects, argv[5], &error)) {
        std::fprintf(stderr, "make_content: %s\n", error.c_str());
        return 1;
    }
    // Written even when unchanged in content, so the build sees it newer than its inputs.
    if (argc >= 5 && !write_file_atomic(argv[4], manifest.data(), manifest.size())) {
        std::fprintf(stderr, "make_content: %s could not be written\n", argv[4]);
        return 1;
    }
    return 0;
}
