/*
 * Turns a writer's contents into object file bytes, with at most one fault worked in. Faults in
 * fields or parts go into a copy of the writer before its data is built; faults in the raw layout
 * go into the built data. Checksum and encoding follow, and the folder version stores the result
 * and decodes its header again.
 */
#include "tests/support/ObjectFileBuilder.h"

#include "game/core/le_fields.h"
#include "platform/host/AtomicFile.h"

namespace {

// Types without a case stay unchanged, so for them this fault alters nothing.
void fail_validation(ObjectFileWriter& w) {
    switch (w.Type()) {
    case OBJECT_TYPE_RIDE: w.SetU8(RIDE_OBJECT_NAUSEA_FACTOR, 76); break;
    case OBJECT_TYPE_LARGE_SCENERY: w.SetU16(LARGE_SCENERY_PRICE, 0); break;
    case OBJECT_TYPE_WALL: w.SetU8(WALL_HEIGHT, 0); break;
    case OBJECT_TYPE_BANNER: w.SetU16(BANNER_PRICE, 0); break;
    case OBJECT_TYPE_FOOTPATH: w.SetU8(FOOTPATH_PROPERTY, 2); break;
    case OBJECT_TYPE_PATH_ADDITION: w.SetU8(PATH_ADDITION_PROPERTY, 0); break;
    default: break;
    }
}

}  // namespace

std::vector<uint8_t> object_file_test_bytes(const ObjectFileWriter& writer, ObjectFault fault, uint8_t encoding) {
    ObjectFileWriter w = writer;
    std::vector<uint8_t> data;
    switch (fault) {
    case ObjectFault::FailsValidation: fail_validation(w); break;
    case ObjectFault::UnendedTileList:
        // Needs at least two bytes in the parts, since the subtraction would wrap on a shorter
        // vector.
        w.Parts().resize(w.Parts().size() - 2);
        w.SetImages({});
        break;
    case ObjectFault::FrameCountPastSequence:
        w.SetU32(SMALL_SCENERY_FLAGS, SMALL_SCENERY_FLAG_FRAME_SEQUENCE);
        // Four frames are counted, but the sequence holds only 0, 1 and 2 before its end mark.
        w.SetU16(SMALL_SCENERY_FRAME_COUNT, 4);
        w.Parts() = {0, 1, 2, SMALL_SCENERY_FRAME_END};
        break;
    case ObjectFault::UnendedMembers:
        w.Parts().pop_back();
        w.SetImages({});
        break;
    default: break;
    }
    data = w.Data();
    const uint32_t record = OBJECT_RECORD_BYTES[w.Type()];
    switch (fault) {
    case ObjectFault::EmptyData: data.clear(); break;
    case ObjectFault::UnendedStringTable:
        data.resize(record);
        data.insert(data.end(), {0, 'a', 'b'});
        break;
    case ObjectFault::ImageTablePastData: {
        // The image table is the data's tail: its count is 8 + 16 x count + pixels back.
        uint32_t count = 0, pixels = 0;
        for (size_t at = record; at + 8 <= data.size(); ++at) {
            count = read_le32(data.data() + at);
            pixels = read_le32(data.data() + at + 4);
            // A count of 2 with 100 pixel bytes matches 140 bytes before the end. The 64-bit
            // product keeps a stray large count from wrapping into a match, and a count of 0 is
            // passed over because eight closing zero bytes would match too.
            if (at + 8 + uint64_t(count) * 16 + pixels == data.size() && count > 0) {
                write_le32(data.data() + at, count + 1000);
                break;
            }
        }
        break;
    }
    case ObjectFault::PixelOffsetPastData: {
        for (size_t at = record; at + 8 <= data.size(); ++at) {
            const uint32_t count = read_le32(data.data() + at);
            const uint32_t pixels = read_le32(data.data() + at + 4);
            if (count > 0 && at + 8 + uint64_t(count) * 16 + pixels == data.size()) {
                // The first image's offset becomes the pixel size, one past the last valid offset.
                write_le32(data.data() + at + 8, pixels);
                break;
            }
        }
        break;
    }
    default: break;
    }
    ObjectHeader header = w.FinalHeader();
    // Computed over the damaged data, so a checksum mismatch does not mask the chosen fault.
    header.m_Checksum = object_checksum(header, data.data(), data.size());
    if (fault == ObjectFault::WrongChecksum)
        ++header.m_Checksum;
    return object_file_bytes(header, data, encoding);
}

ObjectHeader object_file_write(const std::string& folder, const ObjectFileWriter& writer, ObjectFault fault,
                               const std::string& name, uint8_t encoding) {
    const std::vector<uint8_t> bytes = object_file_test_bytes(writer, fault, encoding);
    const ObjectHeader header = object_header_decode(bytes.data());
    const std::string path = folder + "/" + (name.empty() ? object_file_name(header) : name);
    write_file_atomic(path, bytes.data(), bytes.size());
    return header;
}
