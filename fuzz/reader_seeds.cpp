// Writes the seed corpora of the small readers' fuzz targets into the folder given as the
// first argument (one subfolder a target): each a small valid file of its kind, written by
// the game's own writer where it has one.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_parts.h"
#include "fuzz/park_file_fuzz.h"
#include "fuzz/seed_writer.h"
#include "game/core/game_session.h"
#include "game/core/key_bindings_types.h"
#include "game/files/filer.h"
#include "platform/PlatformServices.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/HostGameCentre.h"
#include "platform/host/PngFile.h"
#include "platform/host/UserDefaults.h"

namespace {

// The whole file as raw bytes, with zero bytes and line ends kept. A file that cannot be opened
// gives the same empty string as an empty file, so the result alone does not tell the two apart.
std::string read_all(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "";
    std::string bytes;
    char buffer[65536];
    // A read shorter than the buffer adds only its own `n` bytes; a read of 0 ends the loop, at
    // the file's end or on a read error.
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

void no_event(SocialCallbackArgs*) {}

// Keeps one result for the whole run: once a write fails `m_Ok` stays false, but the later seeds
// are still attempted, and main turns it into the exit code.
struct Seeds {
    std::string m_Dir;
    bool m_Ok = true;
    void Write(const char* target, const char* name, const std::string& bytes) {
        std::filesystem::create_directories(m_Dir + "/" + target);
        m_Ok &= seed_write(m_Dir + "/" + target + "/" + name, bytes);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    Seeds seeds{argv[1]};
    const std::string work = seeds.m_Dir + "/reader-seeds-work";
    // Leftovers of an interrupted run go first, so that the stores opened below start without an
    // earlier file. A folder that does not exist is no error here.
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);

    // The explicit length 1 keeps the leading zero byte, which a plain literal would take as its
    // end.
    seeds.Write("fuzz_music_list", "list.bin",
                std::string("\0", 1) + "# the park's songs\nfirst.ogg\r\n/music/second.wav\n");
    // The literal is split after `\x01` because a hex escape takes every hex digit that follows,
    // and the f of "first" is one.
    seeds.Write("fuzz_music_list", "folder.bin",
                "\x01"
                "first.ogg\nsecond.wav\n.hidden\n");

    {
        host::UserDefaults defaults(work + "/userdefaults.bin");
        // The lengths leave out the literal's final zero: 36 characters here, 1 and 17 below.
        defaults.Set("UDID", "0A1B2C3D-0000-4000-8000-00000000ABCD", 36);
        defaults.Set("LaunchedBefore", "\x01", 1);
        defaults.Set("CloudFolder", "/home/player/Sync", 17);
        seeds.Write("fuzz_user_defaults", "store.bin", read_all(work + "/userdefaults.bin"));
    }

    {
        SocialManagerHost social(&no_event, nullptr);
        social.SetDocumentsFolder(work);
        social.AddAchievement(1, "ACH_FIRST_PARK", "", "", "", "");
        social.AddAchievement(2, "ACH_MILLION", "", "", "", "");
        social.AddLeaderboard(1, "LB_PARK_VALUE", "", "", "", "");
        // Only achievement 1 is unlocked, so the data is saved with one achievement reached and
        // one not.
        social.UnlockAchievement(1, false, 100.0f);
        social.SubmitScore(1, 123456);
        social.Save();
        std::string xml = read_all(social.DataFilePath(false));
        SocialManager::Obfuscate(reinterpret_cast<uint8_t*>(xml.data()), xml.size());
        seeds.Write("fuzz_social_data", "data.bin", xml);
    }

    {
        std::filesystem::create_directories(work + "/GameCentre");
        const std::string config = "signin=on\nid=G:1234\nalias=Player One\n";
        // The config is on disk before the centre is made on the same folder, and the same text
        // becomes the first part of the seed.
        seed_write(work + "/GameCentre/config.ini", config);
        host::LocalGameCentre centre(work);
        centre.Authenticate([](int) {});
        // Whatever sign-in has queued runs before the reports are made; the second drain does the
        // same for the reports before the store is read.
        host::FrameQueue::Shared().Drain();
        centre.ReportAchievement("ACH_FIRST_PARK", 100.0, [](int) {});
        centre.ReportScore("LB_PARK_VALUE", 4321, [](int) {});
        host::FrameQueue::Shared().Drain();
        // 4 by 4 pixels of four bytes each, 64 bytes in all.
        const std::vector<uint8_t> rgba(4 * 4 * 4, 0x80);
        host::png_write_rgba(work + "/image.png", rgba.data(), rgba.size(), 4, 4, true);
        seeds.Write("fuzz_game_centre", "centre.bin",
                    fuzz_join({config, read_all(centre.StorePath()), read_all(work + "/image.png")}));
    }

    seeds.Write("fuzz_mail_files", "mail.bin",
                fuzz_join({"# mail\nxdg-email=off\n", "park bytes", "My park \xc3\xa9t\xc3\xa9", "Play Test.sv6"}));

    {
        const std::vector<uint8_t> rgba(8 * 8 * 4, 0x40);
        host::png_write_rgba(work + "/still.png", rgba.data(), rgba.size(), 8, 8, false);
        seeds.Write("fuzz_host_reads", "still.bin", "\x00" + read_all(work + "/still.png"));
        // Joined from two strings, since the digits of "12.5" written straight after `\x01` would
        // become part of the escape.
        seeds.Write("fuzz_host_reads", "duration.bin", std::string("\x01") + "12.5\n");
    }

    {
        filer_set_search_path(FILER_PATH_DOCUMENTS, work.c_str());
        GameSession* session = game_session_create();
        session->LoadKeymap();
        // Applied after the load, so that the file saved next holds the default bindings.
        session->ApplyDefaultKeyBindings(KEY_BINDING_DEFAULTS);
        session->SaveKeymap();
        seeds.Write("fuzz_keymap", "defaults.bin", read_all(work + "/" + KEY_BINDING_FILE_NAME));
        game_session_destroy();
    }

    {
        // An overlay: an 18-byte 32-bit image header, then a few rows of pixels.
        std::string overlay(18, '\0');
        // Low byte first, bytes 12 and 13 give a width of 0 + 1 * 256 = 256, bytes 14 and 15 the
        // same height, and byte 16 the 32 bits of a pixel.
        overlay[2] = 2, overlay[12] = 0, overlay[13] = 1, overlay[14] = 0, overlay[15] = 1, overlay[16] = 32;
        // Four rows of 256 pixels at four bytes, 4096 bytes, out of the 256 rows the header
        // announces.
        overlay += std::string(4 * 256 * 4, '\x7f');
        seeds.Write("fuzz_packaged_files", "overlay.bin", "\x00" + overlay);
        // A scrambled package of the name "park" (length 4 in bits 1 to 6): name, then the bytes.
        seeds.Write("fuzz_packaged_files", "sea.bin", std::string(1, char(1 | (4 << 1))) + "park" + overlay);
    }

    {
        filer_set_search_path(FILER_PATH_DOCUMENTS, work.c_str());
        seeds.Write(
            "fuzz_file_lists", "lists.bin",
            fuzz_join({"*Sunny Vale.sv6\n*Hill.sc6\nbroken.sv6\n*Work.rd6\n*++(autosave)++.sv6", "not a park"}));
    }

    // The first part lists one name a line: a save, two spellings of its conflict copy and two
    // other files. The second part is file content.
    seeds.Write("fuzz_cloud_folder", "cloud.bin",
                fuzz_join({"Play Test.sv6\nPlay Test.sv6.conflict-1\nPlay Test (conflicted copy).sv6\nnotes.txt\n"
                           "vlkcclouddata.bin",
                           "park bytes"}));
    seeds.Write("fuzz_import_names", "park.bin", fuzz_join({"Sunny Vale.sv6", "park bytes"}));
    seeds.Write("fuzz_import_names", "design.bin", fuzz_join({"Coaster.TD6", "design bytes"}));

    // Runs after the last read from the folder; the blocks above have already destroyed the stores
    // that were opened in it.
    std::filesystem::remove_all(work);
    return seeds.m_Ok ? 0 : 1;
}
