// Storage and device operations of the platform engine: user defaults, files, the resource
// folder, the player's documents folder and device queries.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/DataAnimSet.h"
#include "engine/DataObjectAnimSet.h"
#include "engine/EngineLog.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/StringUtils.h"
#include "platform/IPhoneDeviceUtils.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/UserDefaults.h"

namespace {

// Text that does not fit is cut and still terminated, so callers that must not hand out a
// shortened path compare sizes first. The "%s" format keeps percent signs in the text from being
// interpreted.
void copy_out(char* buffer, size_t capacity, const std::string& text) {
    if (buffer == nullptr || capacity == 0)
        return;
    snprintf(buffer, capacity, "%s", text.c_str());
}

// "name.ext" below the resource root; false for a name that would leave the root.
bool bundle_path(const char* name, const char* extension, std::string& out) {
    out.clear();
    if (name == nullptr || name[0] == '\0')
        return false;
    std::string file = name;
    // Without an extension the name is used alone, with no trailing dot.
    if (extension != nullptr && extension[0] != '\0') {
        file += '.';
        file += extension;
    }
    return host::resource_path(file, out);
}

bool regular_file_size(const std::string& path, long long& size) {
    struct stat st;
    // Folders and other special files count as absent; size is written only on success.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = static_cast<long long>(st.st_size);
    return true;
}

}  // namespace

void HelixEngineiPhone::SaveUserData(const void* bytes, int length, const char* key) {
    // Null bytes are accepted with length 0, which stores an empty value. LoadUserData reports
    // that the same way as a missing key: length 0.
    if (key == nullptr || length < 0 || (bytes == nullptr && length > 0))
        return;
    host::UserDefaults::Shared().Set(key, bytes, static_cast<size_t>(length));
}

void HelixEngineiPhone::LoadUserData(void* buffer, int* length, const char* key) {
    if (length == nullptr)
        return;
    // length carries the buffer's capacity in and the byte count out. It is zeroed before the
    // checks so that every early return reports nothing loaded.
    int capacity = *length;
    *length = 0;
    std::string value;
    if (buffer == nullptr || capacity <= 0 || key == nullptr || !host::UserDefaults::Shared().Get(key, value) ||
        value.empty())
        return;
    // A value longer than the buffer is cut: 100 stored bytes and a capacity of 64 copy 64 and
    // report 64, so the caller cannot tell that more was there.
    size_t n = value.size() < static_cast<size_t>(capacity) ? value.size() : static_cast<size_t>(capacity);
    memcpy(buffer, value.data(), n);
    *length = static_cast<int>(n);
}

void HelixEngineiPhone::RemoveUserData(const char* key) {
    if (key != nullptr)
        host::UserDefaults::Shared().Remove(key);
}

void HelixEngineiPhone::SaveFile(const void* bytes, int length, const char* path, const char* extension) {
    if (path == nullptr || path[0] == '\0' || length < 0 || (bytes == nullptr && length > 0)) {
        engine_log("Save Failed");
        return;
    }
    // The path is taken as the caller gives it, not resolved against the resource folder as bundle
    // names are.
    std::string file = path;
    if (extension != nullptr && extension[0] != '\0') {
        file += '.';
        file += extension;
    }
    // The caller gets no result; success or failure shows only in the log.
    if (write_file_atomic(file, bytes, static_cast<size_t>(length)))
        engine_log("Save Success");
    else
        engine_log("Save Failed");
}

void HelixEngineiPhone::LoadBundleFile(void* buffer, int* length, const char* name, const char* extension) {
    if (length == nullptr)
        return;
    int capacity = *length;
    *length = 0;
    std::string path;
    long long size = 0;
    // Unlike LoadUserData, this is all or nothing: a 100-byte file with a capacity of 64 is not
    // read and reports 0. GetBundleFileSize gives the capacity needed.
    if (buffer == nullptr || capacity <= 0 || !bundle_path(name, extension, path) || !regular_file_size(path, size) ||
        size <= 0 || size > capacity)
        return;
    FILE* f = open_regular_file(path.c_str());
    if (f == nullptr)
        return;
    size_t got = fread(buffer, 1, static_cast<size_t>(size), f);
    fclose(f);
    // A short read reports 0, though the buffer may already hold part of the file.
    if (got == static_cast<size_t>(size))
        *length = static_cast<int>(size);
}

int HelixEngineiPhone::GetBundleFileSize(const char* name, const char* extension) {
    std::string path;
    long long size = 0;
    // The upper limit is the largest int. An answer of 0 can mean a bad name, a missing file, an
    // empty file or one above that limit.
    if (!bundle_path(name, extension, path) || !regular_file_size(path, size) || size > 0x7fffffffLL)
        return 0;
    return static_cast<int>(size);
}

int HelixEngineiPhone::GetFileTime() {
    engine_log("GetFileTime is not implemented on this platform");
    return 0;
}

void HelixEngineiPhone::GetFileList() { engine_log("GetFileList is not implemented on this platform"); }

bool HelixEngineiPhone::GetAppVersion(char* buffer, size_t capacity) {
#ifdef PW_VERSION
    // The version is fixed at build time by the PW_VERSION macro; a build without it answers false
    // with an empty string.
    copy_out(buffer, capacity, PW_VERSION);
    return true;
#else
    copy_out(buffer, capacity, "");
    return false;
#endif
}

bool HelixEngineiPhone::GetBundleResourcePath(char* buffer, size_t capacity, const char* name, const char* extension) {
    std::string path;
    long long size = 0;
    // Equal size is refused too, because the terminator needs a byte: a path of 20 characters
    // needs a capacity of 21. On failure the buffer becomes an empty string, not a cut path.
    if (buffer == nullptr || !bundle_path(name, extension, path) || !regular_file_size(path, size) ||
        path.size() >= capacity) {
        copy_out(buffer, capacity, "");
        return false;
    }
    copy_out(buffer, capacity, path);
    return true;
}

bool HelixEngineiPhone::GetDocumentsPath(char* buffer, size_t capacity) {
    std::string folder = host::player_data_folder() + "/Documents";
    // The folder is created last, so a null or too small buffer leaves the disk untouched.
    if (buffer == nullptr || folder.size() >= capacity || !host::make_folders(folder)) {
        copy_out(buffer, capacity, "");
        return false;
    }
    copy_out(buffer, capacity, folder);
    return true;
}

// No engine-managed folder exists here: the caller's buffer is left as it was.
bool HelixEngineiPhone::GetEngineManagedPath(char* buffer, size_t capacity) {
    (void)buffer;
    (void)capacity;
    return false;
}

bool HelixEngineiPhone::GetDocumentsPath2(char* buffer, size_t capacity) { return GetDocumentsPath(buffer, capacity); }

int HelixEngineiPhone::GetExternalDocumentPath() {
    engine_log("GetExternalDocumentPath is not implemented on this platform");
    return 0;
}

void HelixEngineiPhone::GetDeviceUniqueId(char* buffer, size_t capacity) {
    host::UserDefaults& defaults = host::UserDefaults::Shared();
    std::string id;
    // The id is made on first request and then kept in the user defaults, so later calls return
    // the same one. It shares its storage with SaveUserData and RemoveUserData: removing the key
    // "UDID" leads to a new id on the next call.
    if (!defaults.Get("UDID", id) || id.empty()) {
        id = host::make_uuid();
        defaults.Set("UDID", id.data(), id.size());
    }
    copy_out(buffer, capacity, id);
}

void HelixEngineiPhone::GetDeviceNameCode(char* buffer, size_t capacity) {
    IPhoneDeviceUtils::GetDeviceNameCode(buffer, capacity);
}

// The photo library writes at once, so the answer is the outcome; the System handler hears it
// again on the next frame, as from the platform's library.
bool HelixEngineiPhone::SaveImageToPhotos(const void* pixels, int length, int width, int height) {
    return IPhoneDeviceUtils::SaveImageToPhotos(pixels, length, width, height);
}

// ---- Animation sets from the resource folder -----------------------------------------------

bool HelixEngineiPhone::ResourceFilePath(const char* name, const char* extension, bool mustExist, std::string& out) {
    long long size = 0;
    // The size is needed only to call the check and is dropped. With mustExist false the path is
    // built without looking for the file.
    return bundle_path(name, extension, out) && (!mustExist || regular_file_size(out, size));
}

DataAnimSet* HelixEngineiPhone::LoadAnimSet(const char* name, const char* extension) {
    std::string path;
    if (!ResourceFilePath(name, extension, true, path))
        return nullptr;
    return DataLoadAnimSet(path.c_str());
}

DataAnimSet* HelixEngineiPhone::DataLoadAnimSet(const char* path) {
    // Tested before the file is parsed, so nothing is loaded that could not be stored.
    if (path == nullptr || FindFreeDataSlot() < 0)
        return nullptr;
    auto* set = new DataAnimSet();
    set->Load(path);  // kept even without definitions
    set->SetFileName(path);
    // A stored set is left to the engine's data table; a refused one is still owned here and must
    // be deleted.
    if (!StoreData(set)) {
        delete set;
        return nullptr;
    }
    return set;
}

DataObjectAnimSet* HelixEngineiPhone::LoadObjectAnimSet(const char* name, const char* extension) {
    std::string path;
    if (!ResourceFilePath(name, extension, true, path))
        return nullptr;
    return DataLoadObjectAnimSet(path.c_str());
}

DataObjectAnimSet* HelixEngineiPhone::DataLoadObjectAnimSet(const char* path) {
    if (path == nullptr || FindFreeDataSlot() < 0)
        return nullptr;
    auto* set = new DataObjectAnimSet();
    // The result of Load is not examined, so a returned pointer means the set was stored, not that
    // it holds any animations.
    set->Load(path);
    set->SetFileName(path);
    if (!StoreData(set)) {
        delete set;
        return nullptr;
    }
    return set;
}
