#pragma once
// Quick-resume dumps: "auto.qds", written now and then during play from a snapshot of the
// game, and "dezu.qds", written at once when the application goes to the background. A
// dump holds the whole game state, so the game resumes where it stopped. Both live in the
// documents folder and are written under a temporary of their own, which replaces the dump
// in one rename once every byte is written: a dump that fails or is cut off half way leaves
// the previous one as it was.
//
// Layout: the 140-byte head (raw), the object table (11,536 bytes, encoding 4), the date
// block, the map elements (8 bytes each), the state word with the sprite slots and the
// park state (4,328,816 bytes), the trail store in chunks of at most 131,072 bytes (all
// encoding 1), then the integrity word (u32, raw) over everything after the head. The
// head is outside the word, so a resume can stamp its time there.
#include <cstdint>

struct FilerHandle;

// qds_find_latest's answer when no dump qualifies; otherwise the kind byte, with bit 7
// for "dezu.qds".
constexpr uint8_t QDS_NONE = 255;
constexpr uint8_t QDS_FROM_BACKGROUND_DUMP = 0x80;

enum : uint8_t {
    QDS_KIND_PARK = 0,
    QDS_KIND_SCENARIO_EDITOR = 1,
    QDS_KIND_TRACK_DESIGNER = 2,
};

// Fixed-name indices of "temp.qds", "auto.qds" and "dezu.qds" (file_get_fixed_name).
constexpr int QDS_FIXED_TEMP = 9;
constexpr int QDS_FIXED_AUTO = 10;
constexpr int QDS_FIXED_DEZU = 11;

constexpr uint32_t QDS_HEAD_BYTES = 140;
// A dump is its head and about 15 MB of chunks at most, however they pack: a larger file at a
// dump's name does not verify and is refused unread (the start-up's search verifies both).
constexpr uint32_t QDS_FILE_CAP = 64u << 20;
constexpr uint32_t QDS_TRAIL_PIECE_BYTES = 131072;
constexpr int QDS_RESUME_SLOTS = 4;
// "dezu.qds" is offered while it has fewer resumes than this; "auto.qds" only unresumed.
constexpr int QDS_DEZU_RESUME_LIMIT = 3;
constexpr int QDS_AUTO_RESUME_LIMIT = 1;
// A background dump writes one piece every this many calls of qds_save_step; the map and
// the sprite and state block go in pieces of QDS_BLOCK_PIECE_BYTES of input, one chunk
// each coded across its pieces. A whole dump of a full park takes about 85 pieces, so
// at 30 frames a second it ends well within the 1,200 ticks before the next one.
constexpr int QDS_STEP_CALLS = 8;
constexpr uint32_t QDS_BLOCK_PIECE_BYTES = 262144;
// Between dumps of a park, each qds_save_step touches this much more of the state's
// snapshot block, which is then kept from dump to dump: a dump's start copies into warm
// pages. A snapshot dump's start copies the state; the trail store is not copied whole:
// each record is copied only when it is about to change before its piece is written, so
// every trail byte written is as it was at the start.
constexpr uint32_t QDS_WARM_PIECE_BYTES = 524288;

// The head as it lies in the file; the times are u64 little-endian seconds since 1970,
// a resume time of 0 being an unused slot.
struct QuickDumpHeader {
    uint8_t m_Kind;  // QDS_KIND_*
    uint8_t m_Zero[35];
    char m_Name[64];  // the park name
    uint8_t m_SaveTime[8];
    uint8_t m_ResumeTimes[QDS_RESUME_SLOTS][8];
};
static_assert(sizeof(QuickDumpHeader) == QDS_HEAD_BYTES);

uint64_t qds_head_save_time(const QuickDumpHeader& head);
uint64_t qds_head_resume_time(const QuickDumpHeader& head, int slot);
int qds_head_resume_count(const QuickDumpHeader& head);
// Reads exactly the 140 head bytes from the start of the file, the name terminated; the
// position is left after the head. False on a short read.
bool qds_read_head(FilerHandle* handle, QuickDumpHeader* head);

// The integrity word for the byte sum S of everything between the head and the word.
uint32_t qds_integrity_word(uint32_t sum);

// Starts a dump: with `snapshot` "auto.qds" from copies of the state and the trails,
// written piece by piece by later qds_save_step calls (or at once when the copies cannot
// be had); without it "dezu.qds" from the live state before returning. Any dump still in
// progress is completed first. True when started or written, or when the mode writes no
// dump (the title-screen park); false when a park file is open, "temp.qds" cannot be made
// or an immediate dump failed (the old dump stays).
bool qds_begin_save(bool snapshot);
// Advances the dump in progress: one piece every QDS_STEP_CALLS calls; the last piece
// hands the file to the file layer's worker to be synced and renamed into place. True
// while the dump file is open or its commit is still running. With no dump on its way
// and a mode that dumps, the call warms the next dump's snapshot block a piece further.
bool qds_save_step();
// True when the state's snapshot block is held and wholly touched.
bool qds_snapshot_warm();
// Writes the rest of the dump in progress and waits for its commit.
void qds_save_finish();
// True while a dump is in progress or being committed; the second alone.
bool qds_save_active();
bool qds_save_committing();
// Whether the last dump that ended replaced its target (false while one is on its way).
bool qds_last_dump_written();
// The newest dump that may still be resumed ("dezu.qds" with fewer than three resumes,
// "auto.qds" with none, either verified; the later save time, a tie to "dezu.qds"), or
// QDS_NONE, also while a park file is open.
uint8_t qds_find_latest();
// True when the dump's integrity word matches; the position is left at 0.
bool qds_verify(FilerHandle* handle);
// Writes the current time into the first free resume-time slot of the named dump's head;
// nothing when all are used. Only the head is written.
void qds_mark_resumed(const char* name, int location);
// Deletes "dezu.qds" and "auto.qds" when they verify; one that does not is kept aside
// ("auto.qds.old", ...) with a log line, and a name held by a folder or link is left alone.
void qds_delete_all();
// The periodic dump's interval once dumps have failed in a row: doubled for each failure,
// at most QDS_RETRY_DOUBLINGS times; the interval itself while none failed. The first
// failure of a row is told once (standard error), and so is the next dump that is written;
// qds_delete_all (a park left or started) starts the count again.
constexpr int QDS_RETRY_DOUBLINGS = 5;
uint32_t qds_retry_ticks(uint32_t interval);
// True while the last dump failed.
bool qds_failing();

// The clock of the save and resume times (seconds since 1970); null puts the system
// clock back.
void qds_set_clock(int64_t (*clock)());
