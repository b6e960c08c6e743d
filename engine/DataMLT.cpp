/*
 * Loads a language's texts into a map from key hash to text and serves lookups from it. Load
 * builds the resource name, fetches the bytes through the engine and passes them to ParseText,
 * which hashes keys with the same HashKey that GetText uses, so storing and looking up stay in
 * step. A lookup that misses adds an entry itself.
 */
#include "engine/DataMLT.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

namespace {

const char LANGUAGE_CODES[DataMLT::LANGUAGE_COUNT][9] = {"", "", "US", "EN", "FR", "IT", "DE", "ES", "NL"};

const std::string EMPTY_TEXT;

}  // namespace

DataMLT::DataMLT() { m_Kind = DATA_KIND_MLT; }

DataMLT::~DataMLT() = default;

uint64_t DataMLT::HashKey(const char* key) {
    uint64_t h = 0;
    if (key == nullptr)
        return 0;
    for (const char* at = key; *at != '\0'; ++at) {
        // The shift moves h up five bits and refills the low five from bits 27 to 31. For "AB", 65
        // becomes 2080, and XOR with 66 gives 2146. Bytes above 127 are sign-extended and flip the
        // upper bits too, whatever the platform's char signedness.
        h = (h << 5) | ((h >> 27) & 31u);
        h ^= static_cast<uint64_t>(static_cast<int64_t>(static_cast<signed char>(*at)));
    }
    return h;
}

const char* DataMLT::GetLanguageCode(int language) {
    if (language < 0 || language >= LANGUAGE_COUNT)
        return "";
    return LANGUAGE_CODES[language];
}

bool DataMLT::Load(const char* baseName, const char* extension, int language) {
    if (baseName == nullptr || extension == nullptr)
        return false;
    if (language < 0 || language >= LANGUAGE_COUNT) {
        engine_log("DataMLT: unknown language %d for %s", language, baseName);
        return false;
    }
    const char* code = LANGUAGE_CODES[language];
    char resource[64];
    char fileName[128];
    // snprintf returns the full length wanted, so a result of 64 or more reveals a cut: with a
    // two-letter code, baseName may have 60 characters at most.
    int resourceLength = snprintf(resource, sizeof(resource), "%s_%s", baseName, code);
    int fileLength = snprintf(fileName, sizeof(fileName), "%s.%s", baseName, extension);
    // A cut name would read another file.
    if (resourceLength < 0 || resourceLength >= static_cast<int>(sizeof(resource)) || fileLength < 0 ||
        fileLength >= static_cast<int>(sizeof(fileName))) {
        engine_log("DataMLT: name too long: %s", baseName);
        return false;
    }
    SetFileName(fileName);
    HelixEngine* engine = HelixEngine::GetInstance();
    // Without an engine the size is 0 and the function returns below, so the later call through
    // engine never meets null.
    int size = engine != nullptr ? engine->GetBundleFileSize(resource, extension) : 0;
    if (size <= 0) {
        engine_log("DataMLT: File is empty!");
        return false;
    }
    if (size > MAX_FILE_SIZE) {
        engine_log("DataMLT: File is too large! %s", fileName);
        return false;
    }
    char* buffer = static_cast<char*>(malloc(static_cast<size_t>(size) + 1));
    if (buffer == nullptr) {
        engine_log("DataMLT: Error, can't open file!");
        return false;
    }
    int length = size;
    engine->LoadBundleFile(buffer, &length, resource, extension);
    if (length <= 0 || length > size) {
        free(buffer);
        engine_log("DataMLT: Error, can't open file!");
        return false;
    }
    // The check above keeps length within size, so the terminator stays inside the size + 1 bytes.
    buffer[length] = '\0';
    m_Language = static_cast<uint32_t>(language);
    ParseText(buffer, static_cast<size_t>(length));
    free(buffer);
    if (m_Texts.size() < 2) {
        engine_log("MLT Loading language %s FAILED", code);
        return false;
    }
    return true;
}

int DataMLT::ParseText(const char* bytes, size_t size) {
    if (bytes == nullptr || size < 2)
        return 0;
    int added = 0;
    int field = 0;
    uint64_t keyHash = 0;
    size_t tokenStart = 0;
    std::string text;
    // The last byte is never examined.
    for (size_t i = 0; i + 1 < size; ++i) {
        char c = bytes[i];
        if (c != '\n' && c != '|' && c != '\r')
            continue;
        size_t tokenLength = i + 1 - tokenStart;  // the ending byte included
        const char* token = bytes + tokenStart;
        // Takes off the ending byte. In "OK|Yes" followed by CR LF, the bar ends a 3-byte token
        // giving "OK" and the CR a 4-byte token giving "Yes".
        size_t fieldLength = tokenLength >= 3 ? tokenLength - 1 : 0;
        if (field == 0) {
            // Hashed like a key string: up to its first NUL.
            text.assign(token, fieldLength);
            keyHash = HashKey(text.c_str());
        } else if (field == 1 && fieldLength > 0) {
            if (m_Texts.emplace(keyHash, std::string(token, fieldLength)).second)
                ++added;
        }
        if (c == '\n')
            field = 0;
        else if (field < 2)
            ++field;
        tokenStart = i + 1;
    }
    return added;
}

const std::string& DataMLT::GetText(const char* key) {
    if (key == nullptr || key[0] == '\0')
        return EMPTY_TEXT;
    uint64_t hash = HashKey(key);
    auto found = m_Texts.find(hash);
    if (found == m_Texts.end()) {
        engine_log("Missing MLT! - %s", key);
        // The key becomes its own text, so GetEntryCount grows and a later ParseText does not
        // replace it. Map nodes do not move, which keeps references returned earlier valid.
        found = m_Texts.emplace(hash, std::string(key)).first;
    }
    return found->second;
}
