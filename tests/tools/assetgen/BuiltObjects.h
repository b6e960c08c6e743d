#pragma once
// The ride objects the build wrote into the resource folder, read back from their files:
// header, record, strings, colour presets and every image decoded, so the content tests look
// at what the build made without drawing it again.
#include <cstdint>
#include <string>
#include <vector>

#include "game/map/plugin_types.h"
#include "tools/assetgen/ContentImages.h"

struct BuiltImage {
    uint16_t m_Flags = 0;
    ContentPicture m_Picture;  // decoded; a 1 x 1 clear pixel where nothing was drawn
    bool Drawn() const;
};

struct BuiltObject {
    std::string m_File;
    ObjectHeader m_Header{};
    std::vector<uint8_t> m_Data;     // the decoded chunk
    std::vector<uint8_t> m_Record;   // its first 450 bytes
    std::string m_Strings[3];        // language 0 of the name, description and capacity
    std::vector<uint8_t> m_Presets;  // three colours each
    std::vector<BuiltImage> m_Images;

    std::string Identifier() const;
    int RideType() const { return m_Record[12]; }
};

// Every ride object the manifest lists, decoded (made once per process). A file that does not
// read or decode is a test failure naming it.
const std::vector<BuiltObject>& built_ride_objects();

// The file bytes of a built object, as they lie in the resource folder.
std::vector<uint8_t> built_object_file(const std::string& file);

// Decodes an object file's bytes; false with the reason.
bool built_object_decode(const std::vector<uint8_t>& bytes, BuiltObject* out, std::string* reason);
