/*
 * Builds an object file in memory from separately kept pieces: a fixed-size record, string tables,
 * an optional group header, the type's own parts and its images. The constructor fills them with
 * defaults for the type, and the setters replace single pieces. Data() joins the pieces in file
 * order, FinalHeader() checksums the result, and FileBytes() puts the header in front of the
 * encoded data for WriteFile(). Nothing joined is cached, so pieces can be changed in any order
 * and each call reflects their present state.
 */
#include "tools/object_file/ObjectFileWriter.h"

#include <cstring>

#include "game/core/le_fields.h"
#include "game/files/file_codec.h"
#include "platform/host/AtomicFile.h"

namespace {

// Placeholder images of each type: as many as the type's own images reach.
constexpr uint32_t PLACEHOLDER_IMAGES[OBJECT_TYPE_COUNT] = {4, 4, 8, 6, 8, 110, 1, 1, 12, 7, 0};

// Low byte first whatever the host's byte order: 0xF000 is stored as 00 F0.
void put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, uint16_t(x));
    put16(v, uint16_t(x >> 16));
}

// Decides whether Data() writes a group header, so it must agree with the types whose layout has
// one.
bool carries_group(int type) { return object_scenery_item_kind(type) >= 0; }

}  // namespace

// Type 3 from source 8 gives flags 0x83. An identifier longer than the field is cut without a
// terminator, and a null one leaves only spaces.
ObjectHeader object_file_header(int type, const char* identifier, uint8_t source) {
    ObjectHeader h;
    h.m_Flags = uint8_t((type & 0x0F) | (source & 0x0F) << 4);
    std::memset(h.m_Extra, 0, sizeof(h.m_Extra));
    std::memset(h.m_Identifier, ' ', sizeof(h.m_Identifier));
    for (size_t i = 0; i < sizeof(h.m_Identifier) && identifier && identifier[i]; ++i)
        h.m_Identifier[i] = identifier[i];
    // Stays 0 until FinalHeader() computes it, because the checksum depends on data that can still
    // change.
    h.m_Checksum = 0;
    return h;
}

// The name ends at the first space, which is where the padding starts: "TWIST1  " becomes
// "twist1.pob". Only A to Z are lowered, independent of the locale.
std::string object_file_name(const ObjectHeader& header) {
    std::string name;
    for (char c : header.m_Identifier) {
        if (c == ' ')
            break;
        name.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    }
    return name + ".pob";
}

// A type outside the table gets an empty record, no string tables and no images instead of reading
// past the arrays.
ObjectFileWriter::ObjectFileWriter(int type, const char* identifier, const char* name, uint8_t source)
    : m_Type(type),
      m_Header(object_file_header(type, identifier, source)),
      m_Record(type >= 0 && type < OBJECT_TYPE_COUNT ? OBJECT_RECORD_BYTES[type] : 0, 0),
      m_Strings(type >= 0 && type < OBJECT_TYPE_COUNT ? OBJECT_STRINGS_PER_OBJECT[type] : 0),
      m_HasGroup(carries_group(type)) {
    // Each table starts with the same single entry, so a type with several tables repeats the name
    // until SetStrings() replaces them. A null name becomes an empty text.
    for (auto& table : m_Strings)
        table = {{0, name ? name : ""}};
    switch (type) {
    case OBJECT_TYPE_RIDE:
        SetU32(RIDE_OBJECT_FLAGS, RIDE_OBJECT_FLAG_OWN_NAME);
        m_Record[RIDE_OBJECT_RIDE_TYPES] = 0;
        m_Record[RIDE_OBJECT_RIDE_TYPES + 1] = 255;
        m_Record[RIDE_OBJECT_RIDE_TYPES + 2] = 255;
        // Vehicle entry 0 is in use.
        SetU16(RIDE_OBJECT_VEHICLE_ENTRIES + RIDE_OBJECT_VEHICLE_IMAGE_GROUPS, 1);
        m_Record[RIDE_OBJECT_EXCITEMENT_FACTOR] = 50;
        m_Record[RIDE_OBJECT_INTENSITY_FACTOR] = 50;
        m_Record[RIDE_OBJECT_NAUSEA_FACTOR] = 50;
        m_Record[RIDE_OBJECT_SHOP_ITEM] = 255;
        m_Record[RIDE_OBJECT_SHOP_ITEM + 1] = 255;
        // One colour preset; entry 0's loading positions.
        m_Parts = {1, 3, 7, 12, 2, 0, 1};
        break;
    case OBJECT_TYPE_SMALL_SCENERY:
        m_Record[SMALL_SCENERY_HEIGHT] = 32;
        SetU16(SMALL_SCENERY_PRICE, 5);
        SetU16(SMALL_SCENERY_REMOVAL_PRICE, 2);
        break;
    case OBJECT_TYPE_LARGE_SCENERY:
        SetU16(LARGE_SCENERY_PRICE, 40);
        SetU16(LARGE_SCENERY_REMOVAL_PRICE, 10);
        m_Record[LARGE_SCENERY_SCROLL_MODE] = 255;
        // One tile at the origin, 48 units tall, all quadrants.
        put16(m_Parts, 0);
        put16(m_Parts, 0);
        put16(m_Parts, 0);
        m_Parts.push_back(48);
        put16(m_Parts, 0xF000);
        // The tile list stores no count, so this mark is what ends it.
        put16(m_Parts, LARGE_SCENERY_TILES_END);
        break;
    case OBJECT_TYPE_WALL:
        m_Record[WALL_HEIGHT] = 4;
        SetU16(WALL_PRICE, 3);
        m_Record[WALL_SCROLL_MODE] = 255;
        break;
    case OBJECT_TYPE_BANNER: SetU16(BANNER_PRICE, 10); break;
    case OBJECT_TYPE_PATH_ADDITION:
        m_Record[PATH_ADDITION_PROPERTY] = 1;
        SetU16(PATH_ADDITION_PRICE, 6);
        break;
    // An empty member list is still its end mark, never zero bytes.
    case OBJECT_TYPE_SCENERY_GROUP: m_Parts = {SCENERY_GROUP_MEMBERS_END}; break;
    case OBJECT_TYPE_PARK_ENTRANCE: m_Record[PARK_ENTRANCE_SCROLL_MODE] = 255; break;
    default: break;
    }
    if (type >= 0 && type < OBJECT_TYPE_COUNT)
        SetPlaceholderImages(PLACEHOLDER_IMAGES[type]);
}

// An offset outside the type's record is ignored without a report, here and in the wider setters.
void ObjectFileWriter::SetU8(uint32_t offset, uint8_t value) {
    if (offset < m_Record.size())
        m_Record[offset] = value;
}

// The whole value has to fit: in a 10-byte record offset 8 is written and offset 9 is ignored.
void ObjectFileWriter::SetU16(uint32_t offset, uint16_t value) {
    if (offset + 2 <= m_Record.size())
        write_le16(m_Record.data() + offset, value);
}

void ObjectFileWriter::SetU32(uint32_t offset, uint32_t value) {
    if (offset + 4 <= m_Record.size())
        write_le32(m_Record.data() + offset, value);
}

// Replaces the whole table. With no entries Data() still writes the table's end mark, so the
// tables after it keep their places.
void ObjectFileWriter::SetStrings(int table, const std::vector<ObjectFileString>& entries) {
    if (table >= 0 && size_t(table) < m_Strings.size())
        m_Strings[size_t(table)] = entries;
}

// The header is copied with the checksum it has now, so pass one from FinalHeader(). It reaches
// the file only for types that carry a group.
void ObjectFileWriter::SetGroup(const ObjectHeader* group) {
    if (group)
        m_Group = *group;
    else
        m_Group = ObjectHeader();
}

// Replaces everything in m_Parts, so it suits scenery groups only; another type would lose its own
// parts.
void ObjectFileWriter::SetMembers(const std::vector<ObjectHeader>& members) {
    m_Parts.clear();
    for (const ObjectHeader& m : members) {
        uint8_t raw[OBJECT_HEADER_BYTES];
        object_header_encode(m, raw);
        m_Parts.insert(m_Parts.end(), raw, raw + sizeof(raw));
    }
    m_Parts.push_back(SCENERY_GROUP_MEMBERS_END);
}

void ObjectFileWriter::SetImages(const std::vector<ObjectFileImage>& images) { m_Images = images; }

// Drops all earlier images. Pixel values run from 10 to 209 and then repeat, so neighbours differ:
// images 5 and 205 both get 15.
void ObjectFileWriter::SetPlaceholderImages(uint32_t count) {
    m_Images.assign(count, ObjectFileImage{});
    for (uint32_t i = 0; i < count; ++i)
        m_Images[i].m_Pixels = {uint8_t(10 + i % 200)};
}

std::vector<uint8_t> ObjectFileWriter::Data() const {
    std::vector<uint8_t> data = m_Record;
    for (const auto& table : m_Strings) {
        for (const ObjectFileString& s : table) {
            // An entry is the language byte, the text and a zero: language 0 with "Bench" takes 7
            // bytes.
            data.push_back(s.first);
            data.insert(data.end(), s.second.begin(), s.second.end());
            data.push_back(0);
        }
        // The mark stands where the next entry's language byte would be, so no language may have
        // its value.
        data.push_back(OBJECT_STRING_TABLE_END);
    }
    // Written even when no group was set, because the parts follow at a fixed distance.
    if (m_HasGroup) {
        uint8_t raw[OBJECT_HEADER_BYTES];
        object_header_encode(m_Group, raw);
        data.insert(data.end(), raw, raw + sizeof(raw));
    }
    data.insert(data.end(), m_Parts.begin(), m_Parts.end());
    // Scenario texts end here without an image table. Any other type without images still gets a
    // count and a size of 0.
    if (m_Type == OBJECT_TYPE_SCENARIO_TEXT)
        return data;
    // Count, total pixel bytes, one 16-byte entry an image, then all pixels. Offsets count from
    // the first pixel byte of the same table: two 1-pixel images get offsets 0 and 1, and the
    // table takes 8 + 32 + 2 = 42 bytes.
    const auto put_table = [&data](const std::vector<ObjectFileImage>& images) {
        uint32_t pixel_bytes = 0;
        for (const ObjectFileImage& image : images)
            pixel_bytes += uint32_t(image.m_Pixels.size());
        put32(data, uint32_t(images.size()));
        put32(data, pixel_bytes);
        uint32_t offset = 0;
        for (const ObjectFileImage& image : images) {
            put32(data, offset);
            put16(data, uint16_t(image.m_Width));
            put16(data, uint16_t(image.m_Height));
            // Negative offsets keep their two's complement bits: -3 is stored as FD FF.
            put16(data, uint16_t(image.m_XOffset));
            put16(data, uint16_t(image.m_YOffset));
            put16(data, image.m_Flags);
            put16(data, image.m_ZoomOffset);
            offset += uint32_t(image.m_Pixels.size());
        }
        for (const ObjectFileImage& image : images)
            data.insert(data.end(), image.m_Pixels.begin(), image.m_Pixels.end());
    };
    put_table(m_Images);
    // The tag is written only when zoom images follow, so a file without them ends after the first
    // table.
    if (!m_ZoomImages.empty()) {
        put32(data, OBJECT_ZOOM_TABLE_TAG);
        put_table(m_ZoomImages);
    }
    return data;
}

// Works on a copy, so m_Header keeps its old checksum and later edits are picked up by the next
// call.
ObjectHeader ObjectFileWriter::FinalHeader() const {
    ObjectHeader h = m_Header;
    if (!m_KeepChecksum) {
        const std::vector<uint8_t> data = Data();
        h.m_Checksum = object_checksum(h, data.data(), data.size());
    }
    return h;
}

// The header goes in first and is not encoded itself; only the data passes through the chunk
// encoder.
std::vector<uint8_t> object_file_bytes(const ObjectHeader& header, const std::vector<uint8_t>& data, uint8_t encoding) {
    std::vector<uint8_t> out(OBJECT_HEADER_BYTES);
    object_header_encode(header, out.data());
    file_chunk_encode(encoding, data.data(), uint32_t(data.size()), uint32_t(OBJECT_HEADER_BYTES), out);
    return out;
}

std::vector<uint8_t> ObjectFileWriter::FileBytes(uint8_t encoding) const {
    return object_file_bytes(FinalHeader(), Data(), encoding);
}

bool ObjectFileWriter::WriteFile(const std::string& path, uint8_t encoding) const {
    const std::vector<uint8_t> bytes = FileBytes(encoding);
    return write_file_atomic(path, bytes.data(), bytes.size());
}

// The entries must stay in type order, since the lines below index the set by type.
std::vector<ObjectFileWriter> object_file_standard_set() {
    std::vector<ObjectFileWriter> set = {
        {OBJECT_TYPE_RIDE, "TWIST1", "Twister"},
        {OBJECT_TYPE_SMALL_SCENERY, "TG1", "Round tree"},
        {OBJECT_TYPE_LARGE_SCENERY, "LGBLOCK1", "Stone block"},
        {OBJECT_TYPE_WALL, "WMF", "Wooden fence"},
        {OBJECT_TYPE_BANNER, "BN1", "Banner"},
        {OBJECT_TYPE_FOOTPATH, "TARMAC", "Tarmac footpath"},
        {OBJECT_TYPE_PATH_ADDITION, "BENCH1", "Bench"},
        {OBJECT_TYPE_SCENERY_GROUP, "SCGTREES", "Trees"},
        {OBJECT_TYPE_PARK_ENTRANCE, "PKENT1", "Park entrance"},
        {OBJECT_TYPE_WATER, "WTRCYAN", "Water"},
        {OBJECT_TYPE_SCENARIO_TEXT, "SCTEXT1", "Placeholder scenario"},
    };
    // The small scenery item and the group name each other, so one header has to be taken before
    // the other object is complete. The item's group must be set before its own header is taken
    // for the member list, because the group header is part of the data its checksum covers.
    const ObjectHeader group = set[OBJECT_TYPE_SCENERY_GROUP].FinalHeader();
    set[OBJECT_TYPE_SMALL_SCENERY].SetGroup(&group);
    set[OBJECT_TYPE_SCENERY_GROUP].SetMembers({set[OBJECT_TYPE_SMALL_SCENERY].FinalHeader()});
    // Table 0 keeps the name from the constructor; only tables 1 and 2 get texts of their own.
    set[OBJECT_TYPE_SCENARIO_TEXT].SetStrings(1, {{0, "Placeholder park"}});
    set[OBJECT_TYPE_SCENARIO_TEXT].SetStrings(2, {{0, "A park to start from."}});
    return set;
}
