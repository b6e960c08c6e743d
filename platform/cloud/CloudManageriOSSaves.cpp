// The saved-park operations of the cloud manager: plain copies between the local folder and
// the cloud folder, judged by modification date (the cloud copy wins only when strictly later).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/EngineLog.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/cloud/iCloudHandler.h"
#include "platform/host/AtomicFile.h"

namespace {

constexpr const char DIRECTORY_MISSING[] = "iCloud Documents directory does not exist.";

// The match is case-sensitive and looks at the last dot alone: "a.b.sv6" passes, while "a.SV6" and
// "a.sv6.refused" do not, so downloads kept aside are not counted as parks.
bool has_save_extension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && name.compare(dot + 1, std::string::npos, "sv6") == 0;
}

// Gives local time in whole seconds, or an empty string when the time cannot be converted. Two
// dates within the same second print alike although CompareDates, which uses the unrounded values,
// may call one later.
std::string date_text(double seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&t, &local) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

bool CloudManageriOS::IsSafeSaveName(const char* name) {
    // Refusing a leading dot covers hidden files as well as "." and "..".
    if (name == nullptr || name[0] == '\0' || name[0] == '.')
        return false;
    const size_t length = std::strlen(name);
    // The length is tested before the suffix, so name + length - 4 cannot point before the start.
    // The shortest name that passes has 5 bytes, such as "a.sv6", and the longest has 63.
    if (length >= 64 || length <= 4 || std::strcmp(name + length - 4, ".sv6") != 0)
        return false;
    for (const char* p = name; *p != '\0'; ++p) {
        // Made unsigned so that UTF-8 bytes of 0x80 and above are not taken for negative values
        // below 0x20 where char is signed. Accented names therefore pass.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
            return false;
    }
    return true;
}

std::string CloudManageriOS::GetCloudDocumentsURL() {
    const std::string folder = m_Container.DocumentsFolder();
    if (folder.empty())
        engine_warn("iCloud is not available.");
    return folder;
}

bool CloudManageriOS::ListCloudSaves(std::string* cloud, std::vector<std::string>* names, bool allEntries) {
    // Cleared first, so a caller never sees old names after a failure. A folder that exists but
    // holds no parks gives true with an empty list, which is different from false.
    names->clear();
    *cloud = GetCloudDocumentsURL();
    if (cloud->empty() || !m_Container.Exists(*cloud)) {
        Log(DIRECTORY_MISSING);
        return false;
    }
    std::vector<std::string> entries;
    std::string error;
    if (!m_Container.List(*cloud, &entries, &error)) {
        Logf("Error fetching files from iCloud: %s", error.c_str());
        return false;
    }
    for (const std::string& entry : entries)
        if (allEntries || has_save_extension(entry))
            names->push_back(entry);
    if (!allEntries)
        Logf("Total files present in iCloud %lu", static_cast<unsigned long>(names->size()));
    return true;
}

// There are three outcomes. False means there is no local file, so there is nothing to compare;
// true with failed set means a date could not be read; true without it means newer and both date
// texts are valid. Callers must look at failed before they trust newer. Equal dates are not newer:
// local 100.0 and cloud 100.0 leave the local file in place, while cloud 100.5 wins.
bool CloudManageriOS::CompareDates(const std::string& cloud, const std::string& name, bool* newer, bool* failed,
                                   std::string* localDate, std::string* cloudDate) {
    *newer = false;
    *failed = false;
    const std::string local = m_LocalFolder + "/" + name;
    // Tested apart from the read of the attributes, so that a missing park, which may be
    // downloaded, is not confused with one whose date cannot be read, which is left alone.
    if (!m_Container.Exists(local))
        return false;
    host::CloudFileInfo localInfo;
    host::CloudFileInfo cloudInfo;
    std::string error;
    if (!m_Container.Attributes(local, &localInfo, &error)) {
        Logf("Error getting attributes of local file %s: %s", name.c_str(), error.c_str());
        *failed = true;
        return true;
    }
    if (!m_Container.Attributes(cloud + "/" + name, &cloudInfo, &error)) {
        Logf("Error getting attributes of iCloud file %s: %s", name.c_str(), error.c_str());
        *failed = true;
        return true;
    }
    *newer = cloudInfo.m_Modified > localInfo.m_Modified;
    *localDate = date_text(localInfo.m_Modified);
    *cloudDate = date_text(cloudInfo.m_Modified);
    return true;
}

void CloudManageriOS::UploadFile(const char* fileName) {
    // With no slash and not "..", the name stays directly inside both folders when it is joined to
    // them below. The ".sv6" ending is not required here, in contrast to downloads.
    if (fileName == nullptr || fileName[0] == '\0' || std::strchr(fileName, '/') != nullptr ||
        std::strcmp(fileName, "..") == 0) {
        Log("Invalid file name provided.");
        return;
    }
    const std::string local = m_LocalFolder + "/" + fileName;
    if (!m_Container.Exists(local)) {
        engine_warn("Local file not found at: %s", local.c_str());
        return;
    }
    host::CloudFileInfo info;
    std::string error;
    // The size is for the log alone; failing to read it does not stop the upload.
    if (m_Container.Attributes(local, &info, &error))
        Logf("Uploading file: %s (Size: %llu bytes)", fileName, static_cast<unsigned long long>(info.m_Size));
    else
        Logf("Error retrieving file attributes: %s", error.c_str());
    const std::string cloud = GetCloudDocumentsURL();
    if (cloud.empty())
        return;
    // The folder may not exist yet on a first upload, and the copy needs it. No dates are compared
    // on this path, so an existing cloud file is replaced even when it is later.
    if (!m_Container.MakeFolders(cloud, &error)) {
        engine_warn("Failed to create iCloud Documents directory: %s", error.c_str());
        return;
    }
    // The copy replaces the cloud file only once it is whole.
    const std::string target = cloud + "/" + fileName;
    if (m_Container.Copy(local, target, &error))
        engine_print("File successfully uploaded to iCloud: %s", target.c_str());
    else
        engine_warn("Failed to copy file to iCloud: %s", error.c_str());
}

// Brings one cloud file down in order: check the name, compare the dates, start the download,
// copy, check the park, then rename. Each failure logs and returns, so a caller looping over many
// names goes on with the next.
void CloudManageriOS::DownloadOne(const std::string& cloud, const std::string& name) {
    Logf("Processing file: %s", name.c_str());
    if (!IsSafeSaveName(name.c_str())) {
        Logf("Cloud file name refused: %s", name.c_str());
        return;
    }
    bool newer = false;
    bool failed = false;
    std::string localDate;
    std::string cloudDate;
    // False means there is no local park, so the file is fetched without any date test. An
    // unreadable date ends the attempt, because nothing then shows that the cloud copy is later.
    if (CompareDates(cloud, name, &newer, &failed, &localDate, &cloudDate)) {
        if (failed)
            return;
        if (!newer) {
            Logf("Local file %s is up-to-date.", name.c_str());
            return;
        }
    }
    const std::string item = cloud + "/" + name;
    // The container is asked to start fetching the item before the copy reads it.
    if (!m_Container.StartDownload(item)) {
        Logf("Error downloading %s: %s", name.c_str(), "the download could not be started");
        return;
    }
    // The local park is replaced only by a whole copy that the game can load.
    const std::string target = m_LocalFolder + "/" + name;
    // With a check set, the copy lands under a temporary name made from the target, so the local
    // park is untouched while the check runs. Without one, the copy goes straight to the target
    // and the rename below is skipped.
    const std::string landed = m_SaveCheck ? atomic_file_new_temporary_name(target) : target;
    std::string error;
    if (!m_Container.Copy(item, landed, &error)) {
        Logf("Error copying %s: %s", name.c_str(), error.c_str());
        return;
    }
    std::string why;
    if (m_SaveCheck && !m_SaveCheck(landed, &why)) {
        // The base must match the target and ".refused" suffix given to atomic_file_keep_aside
        // below, or earlier kept copies would not be found. For "p.sv6" the search starts from
        // "p.sv6.refused".
        std::string kept = KeptCopyOf(landed, target + ".refused");
        if (!kept.empty()) {
            // An equal copy is there already, so this one is dropped rather than kept again under
            // another number.
            unlink(landed.c_str());
            Logf("Cloud file %s refused (%s); the local park is kept and the download was kept before as %s",
                 name.c_str(), why.c_str(), kept.c_str());
        } else if (atomic_file_keep_aside(landed, &kept, &error, target, ".refused")) {
            Logf("Cloud file %s refused (%s); the local park is kept and the download is kept as %s", name.c_str(),
                 why.c_str(), kept.c_str());
        } else {
            unlink(landed.c_str());
            Logf("Cloud file %s refused (%s); the local park is kept (the download could not be kept: %s)",
                 name.c_str(), why.c_str(), error.c_str());
        }
        return;
    }
    // Within one folder, rename replaces the old park in a single step, so a reader sees either
    // the old file or the new one.
    if (landed != target && rename(landed.c_str(), target.c_str()) != 0) {
        // The log line comes before unlink, which could overwrite errno.
        Logf("Error copying %s: %s", name.c_str(), std::strerror(errno));
        unlink(landed.c_str());
        return;
    }
    Logf("Successfully copied %s to local storage.", name.c_str());
}

std::string CloudManageriOS::KeptCopyOf(const std::string& path, const std::string& base) {
    std::vector<uint8_t> bytes;
    // A file that is over the limit or cannot be read gives an empty result, which the caller
    // takes as not kept before.
    if (!m_Container.ReadFile(path, KEPT_COMPARE_BYTES, &bytes, nullptr))
        return {};
    const size_t slash = base.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : base.substr(0, slash);
    const std::string stem = slash == std::string::npos ? base : base.substr(slash + 1);
    std::vector<std::string> names;
    if (!m_Container.List(folder, &names, nullptr))
        return {};
    // With the stem "p.sv6.refused", the entries "p.sv6.refused" and "p.sv6.refused-2" are
    // compared, while "p.sv6.refused-", "p.sv6.refused-2a" and "p.sv6.refusedx" are skipped. The
    // test for a bare dash is needed because a search for non-digits in an empty tail finds none
    // and would let it through.
    for (const std::string& entry : names) {
        // "<stem>" and "<stem>-<n>", the names the keeping gives.
        if (entry.compare(0, stem.size(), stem) != 0 ||
            (entry.size() != stem.size() &&
             (entry[stem.size()] != '-' || entry.size() == stem.size() + 1 ||
              entry.find_first_not_of("0123456789", stem.size() + 1) != std::string::npos)))
            continue;
        const std::string kept = folder + "/" + entry;
        host::CloudFileInfo info;
        std::vector<uint8_t> other;
        // Sizes are compared first, so a file of another length is not read at all.
        if (m_Container.Attributes(kept, &info, nullptr) && info.m_Size == bytes.size() &&
            m_Container.ReadFile(kept, KEPT_COMPARE_BYTES, &other, nullptr) && other == bytes)
            return kept;
    }
    return {};
}

void CloudManageriOS::DownloadAllSaves() {
    std::string cloud;
    std::vector<std::string> names;
    if (!ListCloudSaves(&cloud, &names, false))
        return;
    for (const std::string& name : names)
        DownloadOne(cloud, name);
}

void CloudManageriOS::DownloadFile(const char* fileName) {
    // Only saved parks come down by name: another machine must not replace other files here.
    if (fileName == nullptr || fileName[0] == '\0' || !IsSafeSaveName(fileName)) {
        Log("Invalid file name provided.");
        return;
    }
    std::string cloud;
    std::vector<std::string> names;
    // All entries are asked for, which also leaves out the log line with the total; the name
    // itself has already been checked for its ending.
    if (!ListCloudSaves(&cloud, &names, true))
        return;
    for (const std::string& name : names) {
        // The name must match an entry exactly, including case.
        if (name == fileName) {
            DownloadOne(cloud, name);
            return;
        }
    }
    Logf("File %s not found in iCloud.", fileName);
}

// Sets the new-changes flag from the first cloud park that is missing here or later than the local
// one, and stops there. With "a.sv6" equal on both sides and "b.sv6" later in the cloud, the loop
// passes the first and sets the flag at the second. The flag is cleared when the folder cannot be
// listed or no such park is found.
void CloudManageriOS::CheckAllSaves() {
    std::string cloud;
    std::vector<std::string> names;
    if (!ListCloudSaves(&cloud, &names, false)) {
        SetNewChangesAvailable(false);
        return;
    }
    for (const std::string& name : names) {
        Logf("Processing file: %s", name.c_str());
        // A name that would never be downloaded is no change to offer.
        if (!IsSafeSaveName(name.c_str()))
            continue;
        bool newer = false;
        bool failed = false;
        std::string localDate;
        std::string cloudDate;
        if (!CompareDates(cloud, name, &newer, &failed, &localDate, &cloudDate)) {
            SetNewChangesAvailable(true);
            return;
        }
        // A park whose dates cannot be read neither sets the flag nor ends the search.
        if (failed)
            continue;
        Logf("File Name : %s Local Date : %s iCloud Date : %s", name.c_str(), localDate.c_str(), cloudDate.c_str());
        if (newer) {
            SetNewChangesAvailable(true);
            return;
        }
        Logf("Local file %s is up-to-date.", name.c_str());
    }
    SetNewChangesAvailable(false);
}

bool CloudManageriOS::CheckFile(const char* fileName) {
    if (fileName == nullptr || fileName[0] == '\0' || !IsSafeSaveName(fileName)) {
        Log("Invalid file name provided.");
        return false;
    }
    std::string cloud;
    std::vector<std::string> names;
    if (!ListCloudSaves(&cloud, &names, true))
        return false;
    bool found = false;
    for (const std::string& name : names)
        found = found || name == fileName;
    if (!found) {
        Logf("File %s not found in iCloud.", fileName);
        return false;
    }
    bool newer = false;
    bool failed = false;
    std::string localDate;
    std::string cloudDate;
    // False here covers an unreadable date and a park with no local copy alike.
    if (!CompareDates(cloud, fileName, &newer, &failed, &localDate, &cloudDate) || failed)
        return false;
    Logf("File Name: %s | Local Date: %s | iCloud Date: %s", fileName, localDate.c_str(), cloudDate.c_str());
    if (newer)
        return true;
    Logf("Local file %s is up-to-date.", fileName);
    return false;
}

const char* CloudManageriOS::GetInfoText() {
    // Asks the container directly rather than through GetCloudDocumentsURL, so showing the text
    // does not add a warning to the log.
    const std::string cloud = m_Container.DocumentsFolder();
    if (cloud.empty() || !m_Container.Exists(cloud)) {
        // The text is held in a member, so the returned pointer stays valid until the next call
        // rebuilds it.
        m_InfoText = DIRECTORY_MISSING;
        return m_InfoText.c_str();
    }
    std::vector<std::string> entries;
    std::vector<std::string> cloudSaves;
    if (m_Container.List(cloud, &entries, nullptr))
        for (const std::string& entry : entries)
            if (has_save_extension(entry))
                cloudSaves.push_back(entry);
    size_t localSaves = 0;
    if (m_Container.List(m_LocalFolder, &entries, nullptr))
        for (const std::string& entry : entries)
            localSaves += has_save_extension(entry) ? 1 : 0;
    m_InfoText = "iCloud Info & Is Cloud Enable " + std::to_string(IsEnabled() ? 1 : 0) + "\n";
    m_InfoText += "cloud Changes available " + std::to_string(GetNewChangesAvailable() ? 1 : 0) + "\n";
    m_InfoText += "Saved parks in iCloud: " + std::to_string(cloudSaves.size()) + "\n";
    m_InfoText += "Saved parks in local storage: " + std::to_string(localSaves) + "\n";
    for (const std::string& name : cloudSaves) {
        const std::string local = m_LocalFolder + "/" + name;
        host::CloudFileInfo localInfo;
        host::CloudFileInfo cloudInfo;
        // A park without a local copy gets no line of its own, though it is in the cloud total
        // above. With 3 parks in the cloud and 2 of them here, the total says 3 and two lines
        // follow.
        if (!m_Container.Attributes(local, &localInfo, nullptr) ||
            !m_Container.Attributes(cloud + "/" + name, &cloudInfo, nullptr))
            continue;
        char line[512];
        if (cloudInfo.m_Modified > localInfo.m_Modified)
            std::snprintf(line, sizeof line, "New iCloud changes available for %s (Local Date: %s, iCloud Date: %s)\n",
                          name.c_str(), date_text(localInfo.m_Modified).c_str(),
                          date_text(cloudInfo.m_Modified).c_str());
        else
            std::snprintf(line, sizeof line, "Local file %s is up-to-date.\n", name.c_str());
        m_InfoText += line;
    }
    return m_InfoText.c_str();
}
