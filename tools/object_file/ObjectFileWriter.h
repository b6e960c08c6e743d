#pragma once
// Writes object files (".pob") in the layout of game/map/plugin_types.h: the project's
// own objects for the resource folder, and the fixtures of the tests and benchmarks.
// Every object starts valid for its type, with placeholder images; the parts can then be
// changed one by one.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/map/plugin_types.h"

struct ObjectFileImage {
    int16_t m_Width = 1;
    int16_t m_Height = 1;
    int16_t m_XOffset = 0;
    int16_t m_YOffset = 0;
    uint16_t m_Flags = 0x01;  // a plain bitmap
    uint16_t m_ZoomOffset = 0;
    std::vector<uint8_t> m_Pixels;
};

// One entry of a string table: language index and text (game characters).
using ObjectFileString = std::pair<uint8_t, std::string>;

class ObjectFileWriter {
public:
    // A valid object of the type: its name is `name` in language 0 (every string table of
    // the type gets one entry), its record holds values that pass validation, and it has
    // the type's placeholder images (scenario texts have none).
    ObjectFileWriter(int type, const char* identifier, const char* name, uint8_t source = 8);

    int Type() const { return m_Type; }
    // The header as stored; its checksum is replaced by the data's when bytes are made,
    // unless KeepChecksum is set.
    ObjectHeader& Header() { return m_Header; }
    const ObjectHeader& Header() const { return m_Header; }
    void KeepChecksum(bool keep) { m_KeepChecksum = keep; }

    std::vector<uint8_t>& Record() { return m_Record; }
    const std::vector<uint8_t>& Record() const { return m_Record; }
    void SetU8(uint32_t offset, uint8_t value);
    void SetU16(uint32_t offset, uint16_t value);
    void SetU32(uint32_t offset, uint32_t value);

    void SetStrings(int table, const std::vector<ObjectFileString>& entries);
    // Scenery items: their group (null: none).
    void SetGroup(const ObjectHeader* group);
    // The type's own parts between the group header and the image table: a ride object's
    // colour presets and loading positions, a small scenery item's frame sequence, a
    // large scenery piece's lettering and tile list, a scenery group's member list.
    std::vector<uint8_t>& Parts() { return m_Parts; }
    const std::vector<uint8_t>& Parts() const { return m_Parts; }
    void SetMembers(const std::vector<ObjectHeader>& members);
    void SetImages(const std::vector<ObjectFileImage>& images);
    std::vector<ObjectFileImage>& Images() { return m_Images; }
    const std::vector<ObjectFileImage>& Images() const { return m_Images; }
    // The zoomed-out images stored after the image table (plugin_types.h): the loader lays
    // them out first, so image i of the table lands zoom images' count + i above the first.
    void SetZoomImages(const std::vector<ObjectFileImage>& images) { m_ZoomImages = images; }
    const std::vector<ObjectFileImage>& ZoomImages() const { return m_ZoomImages; }
    // `count` placeholder images of 1 x 1 pixel.
    void SetPlaceholderImages(uint32_t count);

    // The decoded data, the header with its checksum, and the whole file.
    std::vector<uint8_t> Data() const;
    ObjectHeader FinalHeader() const;
    std::vector<uint8_t> FileBytes(uint8_t encoding = 1) const;
    // Writes the file atomically (platform/host/AtomicFile.h); false (old file kept) on failure.
    bool WriteFile(const std::string& path, uint8_t encoding = 1) const;

private:
    int m_Type;
    ObjectHeader m_Header;
    bool m_KeepChecksum = false;
    std::vector<uint8_t> m_Record;
    std::vector<std::vector<ObjectFileString>> m_Strings;
    bool m_HasGroup;
    ObjectHeader m_Group;
    std::vector<uint8_t> m_Parts;
    std::vector<ObjectFileImage> m_Images;
    std::vector<ObjectFileImage> m_ZoomImages;
};

// The header as the file layout stores it: type | source << 4, bytes 1-3 zero, the
// identifier padded with spaces.
ObjectHeader object_file_header(int type, const char* identifier, uint8_t source = 8);
// A file from a header and decoded data (the header stored as it is).
std::vector<uint8_t> object_file_bytes(const ObjectHeader& header, const std::vector<uint8_t>& data,
                                       uint8_t encoding = 1);
// The project's own objects: one of each type, the scenery group holding the small
// scenery item. File names are the identifiers in lower case with ".pob".
std::vector<ObjectFileWriter> object_file_standard_set();
std::string object_file_name(const ObjectHeader& header);
