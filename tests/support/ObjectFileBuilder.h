#pragma once
// Object files for tests, written by the project's object file writer
// (tools/object_file/): whole, or broken in one way, into a test's folders.

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/plugin_types.h"
#include "tools/object_file/ObjectFileWriter.h"

// One way of breaking an object file. The header's checksum still matches the broken
// data, except for WrongChecksum.
enum class ObjectFault {
    None,
    WrongChecksum,           // the header's checksum one higher
    FailsValidation,         // the type's own check fails (types 0, 2, 3, 4, 5, 6)
    EmptyData,               // a chunk of stored length 0
    UnendedStringTable,      // the data end inside the first string table
    ImageTablePastData,      // an image count the data cannot hold
    PixelOffsetPastData,     // an image whose pixels start at the end of the pixel data
    UnendedTileList,         // large scenery without the tile list's end mark
    FrameCountPastSequence,  // small scenery counting more frames than its sequence has
    UnendedMembers,          // a scenery group whose member list has no end byte
};

// The file's bytes.
std::vector<uint8_t> object_file_test_bytes(const ObjectFileWriter& writer, ObjectFault fault = ObjectFault::None,
                                            uint8_t encoding = 1);
// Writes the file into the folder (named after the identifier unless a name is given)
// and returns the header as stored.
ObjectHeader object_file_write(const std::string& folder, const ObjectFileWriter& writer,
                               ObjectFault fault = ObjectFault::None, const std::string& name = "",
                               uint8_t encoding = 1);
