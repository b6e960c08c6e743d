// Dumps and saves whose files are committed on the file layer's worker: written in pieces,
// byte for byte what the writer that coded each chunk whole in two passes wrote; reported
// written only once the commit is done; and a commit failing at its write, sync or rename
// keeps the old file and reports the failure. These also run in the ThreadSanitizer tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_init.h"
#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/ObjectTestFolders.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

int64_t fixed_clock() { return 5000; }

bool append(void* context, const uint8_t* bytes, size_t length) {
    static_cast<Bytes*>(context)->insert(static_cast<Bytes*>(context)->end(), bytes, bytes + length);
    return true;
}

// A run-length chunk as the writer made it before it coded in one pass: the stored length
// worked out first, then the code.
Bytes two_pass_chunk(const Bytes& payload) {
    Bytes out = {FILE_CHUNK_RLE, 0, 0, 0, 0};
    write_le32(out.data() + 1, file_rle_coded_length(payload.data(), uint32_t(payload.size())));
    file_rle_encode(payload.data(), uint32_t(payload.size()), append, &out);
    return out;
}

// Every run-length chunk from `from` on (raw trail markers stepped over) compared with the
// two-pass writer's chunk of its payload: the number that agreed, -1 at the first that did not.
int chunks_as_the_two_pass_writer(const std::string& file, size_t from) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    Bytes buffer(GUEST_TRAIL_STORE_BYTES);
    int agreed = 0;
    for (size_t at = from; at + FILE_CHUNK_HEAD_BYTES <= file.size();) {
        if (at + 4 <= file.size() && read_le32(bytes + at) == PARK_FILE_TRAIL_MARKER) {
            at += 4;
            continue;
        }
        const uint8_t encoding = bytes[at];
        const uint32_t stored = read_le32(bytes + at + 1);
        if (encoding > FILE_CHUNK_ENCODING_LAST || stored > file.size() - at - FILE_CHUNK_HEAD_BYTES)
            break;
        const size_t end = at + FILE_CHUNK_HEAD_BYTES + stored;
        if (encoding == FILE_CHUNK_RLE) {
            size_t used = 0;
            const uint32_t n =
                file_read_chunk_bytes(bytes + at, end - at, &used, buffer.data(), uint32_t(buffer.size()));
            if (two_pass_chunk(Bytes(buffer.begin(), buffer.begin() + n)) != Bytes(bytes + at, bytes + end))
                return -1;
            ++agreed;
        }
        at = end;
    }
    return agreed;
}

class FileCommit : public ObjectTestFolders {
protected:
    void SetUp() override {
        ObjectTestFolders::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        cGame_Utils_Memory::Create();
        game_config_hash("file commit tests");
        qds_set_clock(fixed_clock);
        park_file_reset_to_empty_park();
        research_list_set_empty();
        for (int i = 0; i < 40; ++i) {
            SpriteRecord* s = sprite_allocate(0);
            ASSERT_NE(s, nullptr);
            s->m_Kind = SPRITE_KIND_LITTER;
            sprite_move_to_list(s, SPRITE_LIST_LITTER);
            sprite_move(s, 64 + 32 * i, 96, 16);
        }
        for (uint32_t i = 0; i < GUEST_TRAIL_STORE_BYTES; i += 4099)
            guest_trail_store()[i] = uint8_t(i >> 3);
        park_file_set_current_park_name("Commit Park");
    }
    void TearDown() override {
        qds_save_finish();
        file_abort();
        atomic_file_fail_next(AtomicFileStep::None);
        qds_set_clock(nullptr);
        cGame_Utils_Memory::Destroy();
        ObjectTestFolders::TearDown();
    }

    // A snapshot dump stepped to its end: whether it replaced "auto.qds".
    bool SnapshotDump() {
        if (!qds_begin_save(true))
            return false;
        while (qds_save_step()) {
        }
        return qds_last_dump_written();
    }
    int Save(const char* name) {
        if (!game_save_begin(name, FILER_PATH_DOCUMENTS))
            return -100;
        int error = 0;
        park_file_fixture_run(game_save_step, &error);
        return error;
    }
    std::string Bytes(const char* name) const { return read_file(m_Documents.File(name)); }
    bool Exists(const char* name) const { return std::filesystem::exists(m_Documents.File(name)); }

    TempDir m_Documents;
};

using QuickDumpCommit = FileCommit;
using ParkFileCommit = FileCommit;

}  // namespace

TEST_F(QuickDumpCommit, ADumpInPiecesIsWhatTheTwoPassWriterWrote) {
    ASSERT_TRUE(SnapshotDump());
    const std::string dump = Bytes("auto.qds");
    // The date, the map, the state block and 58 trail chunks.
    EXPECT_EQ(chunks_as_the_two_pass_writer(dump, QDS_HEAD_BYTES), 3 + 58);
    FilerHandle* file = filer_open_read("auto.qds", FILER_PATH_DOCUMENTS, true);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(qds_verify(file));
    filer_close(file);
}

TEST_F(QuickDumpCommit, TheDumpIsWrittenOnlyOnceItsCommitIsDone) {
    ASSERT_TRUE(qds_begin_save(true));
    while (!qds_save_committing())
        ASSERT_TRUE(qds_save_step());
    // The file is with the worker; the game goes on and asks.
    EXPECT_TRUE(qds_save_active());
    while (qds_save_step()) {
    }
    EXPECT_FALSE(qds_save_active());
    EXPECT_TRUE(qds_last_dump_written());
    EXPECT_TRUE(Exists("auto.qds"));
    EXPECT_FALSE(Exists("temp.qds"));
    EXPECT_FALSE(Exists("temp.qds.tmp"));
}

TEST_F(QuickDumpCommit, ACommitFailingAtItsSyncOrRenameKeepsTheOldDump) {
    ASSERT_TRUE(SnapshotDump());
    const std::string old = Bytes("auto.qds");
    for (AtomicFileStep step : {AtomicFileStep::Sync, AtomicFileStep::Rename}) {
        SCOPED_TRACE(int(step));
        // A different park, so a replaced dump would show.
        g_GameState.m_Park.m_ParkRating = uint16_t(g_GameState.m_Park.m_ParkRating + 1);
        atomic_file_fail_next(step);
        EXPECT_FALSE(SnapshotDump());
        atomic_file_fail_next(AtomicFileStep::None);
        EXPECT_TRUE(Bytes("auto.qds") == old);
        EXPECT_FALSE(Exists("temp.qds"));
        EXPECT_FALSE(Exists("temp.qds.tmp"));
    }
    // The next dump goes through again.
    EXPECT_TRUE(SnapshotDump());
    EXPECT_FALSE(Bytes("auto.qds") == old);
}

TEST_F(ParkFileCommit, ASaveInStepsIsWhatTheTwoPassWriterWrote) {
    ASSERT_EQ(Save("a.sv6"), 0);
    const std::string saved = Bytes("a.sv6");
    ASSERT_FALSE(saved.empty());
    EXPECT_FALSE(Exists("a.sv6.tmp"));
    // After the rotated header: the date, the map, the state block, the preview, the
    // summary and 15 trail chunks, each coded as the two-pass writer codes it.
    const size_t after_header = FILE_CHUNK_HEAD_BYTES + read_le32(reinterpret_cast<const uint8_t*>(saved.data()) + 1);
    EXPECT_GE(chunks_as_the_two_pass_writer(saved, after_header), 5 + 15);
    // The same park saved again is the same file.
    ASSERT_EQ(Save("b.sv6"), 0);
    EXPECT_TRUE(Bytes("b.sv6") == saved);
}

TEST_F(ParkFileCommit, ACommitFailingAtItsWriteSyncOrRenameKeepsTheOldFile) {
    ASSERT_EQ(Save("a.sv6"), 0);
    const std::string old = Bytes("a.sv6");
    // The save's bytes are written on the worker: a failing write fails its commit.
    for (AtomicFileStep step : {AtomicFileStep::Write, AtomicFileStep::Sync, AtomicFileStep::Rename}) {
        SCOPED_TRACE(int(step));
        g_GameState.m_Park.m_ParkRating = uint16_t(g_GameState.m_Park.m_ParkRating + 1);
        atomic_file_fail_next(step);
        EXPECT_EQ(Save("a.sv6"), -5);
        atomic_file_fail_next(AtomicFileStep::None);
        EXPECT_TRUE(Bytes("a.sv6") == old);
        EXPECT_FALSE(Exists("a.sv6.tmp"));
        EXPECT_EQ(park_file_session().m_File, nullptr);
    }
    EXPECT_EQ(Save("a.sv6"), 0);
    EXPECT_FALSE(Bytes("a.sv6") == old);
}
