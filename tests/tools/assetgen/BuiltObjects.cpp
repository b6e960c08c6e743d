/*
 * Reads ride object files back from the resource folder and turns them into pictures and tables
 * that tests can inspect. The manifest names the files; each one's header picks out the rides, and
 * its chunk is then unpacked and walked front to back with a single cursor. The sections carry no
 * offsets of their own, so each must be stepped over exactly for the next to be found. The decoded
 * list is built on first use and shared by later callers.
 */
#include "tests/tools/assetgen/BuiltObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "game/core/le_fields.h"
#include "game/files/file_chunk.h"
#include "game/paint/sprite_data_types.h"
#include "game/rides/ride_object.h"

bool BuiltImage::Drawn() const {
    // Size alone settles it for a larger picture, even one whose pixels are all 0; only a 1 x 1
    // picture has its pixel looked at.
    return m_Picture.m_Width > 1 || m_Picture.m_Height > 1 ||
           (!m_Picture.m_Pixels.empty() && m_Picture.m_Pixels[0] != 0);
}

std::string BuiltObject::Identifier() const {
    std::string id(m_Header.m_Identifier, sizeof(m_Header.m_Identifier));
    // The field is padded with spaces to a fixed width: "TLT1" and four spaces is cut at 3 + 1 =
    // 4. With nothing but spaces the search gives npos, which wraps to 0 and leaves an empty
    // string.
    id.erase(id.find_last_not_of(' ') + 1);
    return id;
}

std::vector<uint8_t> built_object_file(const std::string& file) {
    std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + file, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// Run-length rows (the row offsets, then each row's runs) into pixels.
bool decode_rows(const uint8_t* data, size_t size, int width, int height, std::vector<uint8_t>* pixels) {
    // Runs cover only the opaque stretches, so whatever they skip must already be 0.
    pixels->assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        if (size_t(y) * 2 + 2 > size)
            return false;
        // Offsets count from the start of the image's data, row table included.
        size_t at = read_le16(data + size_t(y) * 2);
        while (true) {
            if (at + 2 > size)
                return false;
            const uint8_t head = data[at], x = data[at + 1];
            const int length = head & SPRITE_RLE_LENGTH_MASK;
            // A run must end inside both the data and the row: at width 8, three pixels from x = 5
            // just fit, from x = 6 they are refused.
            if (at + 2 + size_t(length) > size || x + length > width)
                return false;
            std::memcpy(pixels->data() + size_t(y) * size_t(width) + x, data + at + 2, size_t(length));
            at += 2 + size_t(length);
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return true;
}

}  // namespace

// On failure `out` keeps whatever was decoded up to that point, so callers should drop it.
bool built_object_decode(const std::vector<uint8_t>& bytes, BuiltObject* out, std::string* reason) {
    if (bytes.size() < OBJECT_HEADER_BYTES) {
        *reason = "no header";
        return false;
    }
    out->m_Header = object_header_decode(bytes.data());
    out->m_Data.assign(6u << 20, 0);
    size_t consumed = 0;
    const uint32_t length =
        file_read_chunk_bytes(bytes.data() + OBJECT_HEADER_BYTES, bytes.size() - OBJECT_HEADER_BYTES, &consumed,
                              out->m_Data.data(), uint32_t(out->m_Data.size()));
    out->m_Data.resize(length);
    // `d` and the pointers taken from it below look into m_Data, which must not be resized from
    // here on.
    const std::vector<uint8_t>& d = out->m_Data;
    if (d.size() < RIDE_OBJECT_RECORD_BYTES) {
        *reason = "a chunk shorter than a ride object's record";
        return false;
    }
    out->m_Record.assign(d.begin(), d.begin() + RIDE_OBJECT_RECORD_BYTES);
    size_t at = RIDE_OBJECT_RECORD_BYTES;
    for (int t = 0; t < 3; ++t) {
        while (at < d.size() && d[at] != OBJECT_STRING_TABLE_END) {
            const uint8_t language = d[at++];
            std::string s;
            while (at < d.size() && d[at] != 0)
                s.push_back(char(d[at++]));
            ++at;
            // Texts in other languages are still walked through to keep the cursor right; a
            // repeated language 0 entry replaces the earlier one.
            if (language == 0)
                out->m_Strings[t] = s;
        }
        ++at;
    }
    if (at >= d.size()) {
        *reason = "string tables run past the data";
        return false;
    }
    const uint8_t presets = d[at++];
    const size_t triples = presets == RIDE_OBJECT_PRESETS_FIXED ? 32 : presets;
    if (at + triples * 3 > d.size()) {
        *reason = "colour presets run past the data";
        return false;
    }
    out->m_Presets.assign(d.begin() + long(at), d.begin() + long(at + triples * 3));
    at += triples * 3;
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        const uint8_t* e =
            out->m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
        // Unused vehicle entries have no loading positions in the data, so reading a count for one
        // would shift everything after it.
        if (!(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED))
            continue;
        if (at >= d.size()) {
            *reason = "loading positions run past the data";
            return false;
        }
        uint32_t n = d[at++];
        if (n == 255) {
            n = read_le16(d.data() + at);
            at += 2;
        }
        at += n;
    }
    if (at + 8 > d.size()) {
        *reason = "no image table";
        return false;
    }
    const uint32_t count = read_le32(d.data() + at), pixel_bytes = read_le32(d.data() + at + 4);
    at += 8;
    // Pixels follow the 16-byte entries: with 3 images they start 48 bytes after the table's first
    // entry.
    const size_t pixels_at = at + size_t(count) * 16;
    if (pixels_at + pixel_bytes > d.size()) {
        *reason = "the image table runs past the data";
        return false;
    }
    out->m_Images.assign(count, BuiltImage{});
    for (uint32_t k = 0; k < count; ++k) {
        const uint8_t* entry = d.data() + at + size_t(k) * 16;
        const uint32_t offset = read_le32(entry);
        BuiltImage& image = out->m_Images[k];
        ContentPicture& p = image.m_Picture;
        p.m_Width = int16_t(read_le16(entry + 4));
        p.m_Height = int16_t(read_le16(entry + 6));
        // Offsets are signed: a stored 0xFFF0 means -16.
        p.m_XOffset = int16_t(read_le16(entry + 8));
        p.m_YOffset = int16_t(read_le16(entry + 10));
        image.m_Flags = read_le16(entry + 12);
        // An entry holds no length, so its pixels run to the next entry's offset, or to the end of
        // the block for the last. Offsets 0 and 40 in a block of 100 give 40 and 60 bytes; offsets
        // must therefore never fall.
        const uint32_t end = k + 1 < count ? read_le32(entry + 16) : pixel_bytes;
        if (offset > end || end > pixel_bytes) {
            *reason = "image " + std::to_string(k) + "'s pixels lie outside the table";
            return false;
        }
        const uint8_t* bits = d.data() + pixels_at + offset;
        if (image.m_Flags & SPRITE_FLAG_RLE) {
            if (!decode_rows(bits, end - offset, p.m_Width, p.m_Height, &p.m_Pixels)) {
                *reason = "image " + std::to_string(k) + "'s rows do not decode";
                return false;
            }
        } else {
            p.m_Pixels.assign(bits, bits + (end - offset));
        }
    }
    return true;
}

const std::vector<BuiltObject>& built_ride_objects() {
    // Built once and never changed afterwards, so tests may keep pointers to its objects. Failures
    // raised here are reported in whichever test calls first.
    static const std::vector<BuiltObject> s_Objects = [] {
        std::vector<BuiltObject> objects;
        std::ifstream manifest(std::string(PW_RESOURCE_DIR_DEFAULT) + "/objects.manifest");
        EXPECT_TRUE(manifest.good()) << "no objects.manifest in " << PW_RESOURCE_DIR_DEFAULT;
        for (std::string file; std::getline(manifest, file);) {
            const std::vector<uint8_t> bytes = built_object_file(file);
            if (bytes.size() < OBJECT_HEADER_BYTES || object_header_decode(bytes.data()).Type() != OBJECT_TYPE_RIDE)
                continue;
            BuiltObject o;
            o.m_File = file;
            std::string reason;
            if (!built_object_decode(bytes, &o, &reason)) {
                // A non-fatal failure lets the remaining files be checked; a fatal assertion would
                // not compile in a lambda that returns a value.
                ADD_FAILURE() << file << ": " << reason;
                continue;
            }
            objects.push_back(std::move(o));
        }
        return objects;
    }();
    return s_Objects;
}
