// Texture loading of the platform engine: file variants, PNG and PVR files, region
// descriptions, the synchronous load and the asynchronous loader thread.
//
// The loader thread works only on its own queue of the textures it was handed; it never reads
// the engine's data slots. A texture is handed over through its load state: the side that
// hands it over writes the texture's fields first and the state last (release); the other side
// reads the state (acquire) first. States 1 and 4 belong to the loader, 3, 6 and 7 to the frame
// thread, and a release of a texture in states 1 to 7 is deferred until it reaches 8 or 9, so
// neither side ever meets a freed texture.
#include <pthread.h>

#include <GLES2/gl2.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HelixEngineiPhone.h"
#include "engine/ImageDecode.h"
#include "engine/Mth.h"
#include "engine/StringUtils.h"
#include "platform/host/RegularFile.h"

// Shared state between the frame thread and the loader thread. The mutex guards m_Queue alone; the
// other members are atomics, so either side can poll them without taking the lock.
struct HelixEngineiPhone::TextureLoader {
    std::mutex m_Mutex;
    std::deque<DataTexture*> m_Queue;  // textures in state 1 or 4, in hand-over order
    // Counts textures from the async request until EngineThread moves them to their final state.
    // It is not the queue length: a texture waiting for its GL upload is in no queue but still
    // counts.
    std::atomic<int> m_Pending{0};
    std::atomic<bool> m_Running{false};  // the thread handle: set at start, cleared by the thread
    // A request to finish, polled by the thread between two steps. StartDataLoadThread clears it
    // before each new thread, or that thread would leave at once.
    std::atomic<bool> m_Stop{false};
    // Raised after a successful pthread_create, so failed attempts are not counted.
    std::atomic<int> m_Starts{0};

    void Push(DataTexture* texture) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Queue.push_back(texture);
    }
    // Returns null on an empty queue instead of waiting. The lock covers the empty test and the
    // removal together, so the front element cannot change between them.
    DataTexture* Pop() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Queue.empty())
            return nullptr;
        DataTexture* texture = m_Queue.front();
        m_Queue.pop_front();
        return texture;
    }
};

namespace {

// Indexed by the variant number that GetTextureVariant returns, 0 to 4. The order must match the
// numbers used there, and a new entry also needs the limit in LoadTextureFile raised.
const char* const VARIANT_SUFFIX[5] = {"", "@2x", "~tablet", "@2x~tablet", "@3x"};
constexpr uint32_t PVR_TAG = 0x21525650;  // "PVR!"
// Smallest header length accepted. It covers the fields read here, since the tag at byte 44 ends
// at byte 48.
constexpr size_t PVR_HEADER_SIZE = 52;
constexpr int MAX_PVR_SIDE = 4096;
// 64 << 20 is 67108864 bytes. Longer files are refused before any memory is allocated for them.
constexpr long MAX_TEXTURE_FILE = 64L << 20;

// Reads little-endian bytes one at a time, so the pointer needs no alignment and the host byte
// order does not matter. The bytes 50 56 52 21 (hex) give 0x21525650.
uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Clearing the lowest set bit leaves zero for a power of two: 64 & 63 is 0, while 96 & 95 is 64.
// Zero would pass that test as well, so it is excluded first.
bool is_power_of_two(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Compares the first three characters without regard to case, so "PVR" and "pvrtc" both match. The
// casts matter because tolower is undefined for a negative char.
bool starts_with_pvr(const std::string& extension) {
    return extension.size() >= 3 && tolower(static_cast<unsigned char>(extension[0])) == 'p' &&
           tolower(static_cast<unsigned char>(extension[1])) == 'v' &&
           tolower(static_cast<unsigned char>(extension[2])) == 'r';
}

// Reads a whole file into a malloc'd block one byte longer than the file.
bool read_whole_file(const std::string& path, uint8_t** data, size_t* size) {
    *data = nullptr;
    *size = 0;
    FILE* f = open_regular_file(path.c_str());
    if (f == nullptr)
        return false;
    if (fseek(f, 0, SEEK_END) != 0) {
        fclose(f);
        return false;
    }
    long length = ftell(f);
    // ftell reports failure as a negative length, which must be refused before the cast to size_t
    // turns it into a huge number.
    if (length < 0 || length > MAX_TEXTURE_FILE || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return false;
    }
    // The extra byte keeps the request above zero for an empty file and leaves room for the
    // terminating zero written below.
    auto* block = static_cast<uint8_t*>(malloc(static_cast<size_t>(length) + 1));
    if (block == nullptr) {
        fclose(f);
        return false;
    }
    size_t got = length > 0 ? fread(block, 1, static_cast<size_t>(length), f) : 0;
    fclose(f);
    // A short read is a failure. The outputs then keep the null and zero set at the top, so the
    // caller has nothing to free.
    if (got != static_cast<size_t>(length)) {
        free(block);
        return false;
    }
    block[length] = 0;
    *data = block;
    *size = static_cast<size_t>(length);
    return true;
}

// The format asked for by a base-name prefix ("4444_", "5551_", "565_"; names of six
// characters or more), else 0.
uint32_t format_from_prefix(const std::string& base) {
    // The length test makes "565_a" (five characters) an ordinary name, while "565_ab" asks for
    // RGB565.
    if (base.size() < 6)
        return 0;
    if (base.compare(0, 5, "4444_") == 0)
        return TEXTURE_FORMAT_RGBA4444;
    if (base.compare(0, 5, "5551_") == 0)
        return TEXTURE_FORMAT_RGBA5551;
    if (base.compare(0, 4, "565_") == 0)
        return TEXTURE_FORMAT_RGB565;
    return 0;
}

}  // namespace

void HelixEngineiPhone::CreateTextureLoader() {
    if (m_pLoader == nullptr)
        m_pLoader = new TextureLoader();
}

// The thread must have ended before the delete, because it reads its flags and queue through this
// object until its last store. Calling this without a loader is harmless: the stop returns on null
// and so does delete.
void HelixEngineiPhone::DestroyTextureLoader() {
    StopDataLoadThread();
    delete m_pLoader;
    m_pLoader = nullptr;
}

// ---- Variants and files ------------------------------------------------------------------------

int HelixEngineiPhone::GetTextureVariant(const char* path) {
    // Picks the index of the best file variant that exists on disk, from the most specific to the
    // plain name. A null path, a path that cannot be split or one without an extension gives 0.
    if (path == nullptr)
        return 0;
    bool tablet = m_Config.m_DeviceType == 2;
    float scale = m_Config.m_ContentScale;
    // A device that is no tablet and has a scale below 2 has no variants, so it skips the file
    // lookups.
    if (!tablet && scale < 2.0f)
        return 0;
    std::string dir, base, ext;
    if (!split_path(path, &dir, &base, &ext) || ext.empty())
        return 0;
    auto exists = [&](int variant) {
        std::string name = dir + base + VARIANT_SUFFIX[variant] + "." + ext;
        return file_exists(name.c_str());
    };
    // A tablet at scale 2.0 tries "@2x~tablet", then "~tablet", then "@2x" further down, and ends
    // at the plain name.
    if (tablet) {
        if (scale >= 2.0f && exists(3))
            return 3;
        if (exists(2))
            return 2;
    }
    // At scale 3.0 a device that is no tablet tries "@3x", "@2x~tablet" and "@2x" in that order
    // before it settles for the plain name.
    if (scale >= 3.0f) {
        if (exists(4))
            return 4;
        if (exists(3))
            return 3;
    }
    if ((scale >= 2.0f || tablet) && exists(1))
        return 1;
    return 0;
}

bool HelixEngineiPhone::LoadTextureFile(DataTexture* texture, const char* path, bool missingAllowed, int width,
                                        int height, bool createNow) {
    // Loads pixels by one of two routes: PVRTC data, when the caller gives a size or the extension
    // starts with "pvr", and PNG otherwise. With createNow the GL texture is made here; without it
    // the pixels stay in the texture as raw data for EngineThread to upload. The loader thread
    // passes false, which keeps GL creation on the frame thread.
    if (texture == nullptr) {
        engine_log("Destination DataTexture object is NULL!");
        return false;
    }
    if (path == nullptr || path[0] == '\0') {
        if (!missingAllowed)
            engine_log("Missing Texture: %s", path != nullptr ? path : "");
        return false;
    }
    std::string dir, base, ext;
    if (!split_path(path, &dir, &base, &ext)) {
        if (!missingAllowed)
            engine_log("Missing Texture: %s", path);
        return false;
    }
    // A variant above 4 would index past VARIANT_SUFFIX, so it falls back to the plain file.
    uint32_t variant = texture->GetVariant() <= 4 ? texture->GetVariant() : 0;
    std::string file = dir + base + VARIANT_SUFFIX[variant] + "." + ext;

    if ((width >= 1 && height >= 1) || starts_with_pvr(ext)) {
        uint8_t* data = nullptr;
        size_t size = 0;
        if (!read_whole_file(file, &data, &size)) {
            if (!missingAllowed)
                engine_log("Missing Texture: %s", file.c_str());
            return false;
        }
        size_t offset = 0;
        int w = width, h = height;
        // The tag decides whether the file has a header. With one, the header's size replaces the
        // caller's; without one, the data starts at byte 0 and the caller's size has to be right.
        if (size >= PVR_HEADER_SIZE && read_u32(data + 44) == PVR_TAG) {
            offset = read_u32(data);
            // The mask clears the top bit, so the value cannot turn negative as an int. A nonsense
            // size is left for the checks below to refuse.
            h = static_cast<int>(read_u32(data + 4) & 0x7fffffff);
            w = static_cast<int>(read_u32(data + 8) & 0x7fffffff);
            // An offset beyond the file would make size - offset wrap around in the data check
            // below and let any size through.
            if (offset < PVR_HEADER_SIZE || offset > size) {
                engine_log("PVR ERROR: bad header length %zu in %s", offset, file.c_str());
                free(data);
                return false;
            }
        } else if (variant != 0) {
            // The caller gives the size of the plain file, so headerless variant data is taken as
            // twice as wide and high: 256 x 256 with "@2x" is checked and uploaded as 512 x 512.
            w *= 2;
            h *= 2;
        }
        if (w < 1 || h < 1) {
            engine_log("PVR ERROR: Width and Height not set for texture %s", file.c_str());
            free(data);
            return false;
        }
        // Four bits per pixel make half a byte: 256 x 256 needs 32768 bytes. The format has a
        // minimum of 32 bytes, so 4 x 4 needs 32 and not 8.
        size_t need = static_cast<size_t>(w) * static_cast<size_t>(h) / 2;
        if (need < 32)
            need = 32;
        if (!is_power_of_two(static_cast<uint32_t>(w)) || !is_power_of_two(static_cast<uint32_t>(h)) ||
            w > MAX_PVR_SIDE || h > MAX_PVR_SIDE || size - offset < need) {
            engine_log("PVR ERROR: %d x %d does not fit the data of %s", w, h, file.c_str());
            free(data);
            return false;
        }
        if (createNow) {
            // The upload starts behind the header, but free needs the start of the block, which is
            // why data itself is never advanced.
            bool made = texture->CreateGLTexture(data + offset, TEXTURE_FORMAT_PVRTC4, w, h, true,
                                                 static_cast<float>(w), static_cast<float>(h));
            free(data);
            return made;
        }
        texture->SetFormatAndSize(TEXTURE_FORMAT_PVRTC4, static_cast<float>(w), static_cast<float>(h));
        // The texture takes over the whole block, header included, because FreeRawData needs the
        // pointer malloc gave. EngineThread skips the header again before the upload.
        texture->SetRawData(data, size);
        return true;
    }

    // A prefix in the file name overrides the format the caller asked for. It has to be stored
    // before PNGLoadTexture, which reads it back through GetPixelFormat.
    uint32_t prefixFormat = format_from_prefix(base);
    if (prefixFormat != 0)
        texture->SetPixelFormat(prefixFormat);
    // PNGLoadTexture creates a texture when it is handed a null one. Passing this texture makes it
    // fill the existing object instead.
    DataTexture* target = texture;
    if (PNGLoadTexture(file.c_str(), &target, createNow))
        return true;
    // Reached when the first decoder refused the file, for example because a side is not one of
    // its fixed sizes. This decoder pads to a power-of-two canvas and chooses the format itself,
    // so a requested 16-bit format has no effect here.
    ImageTextureData image;
    if (!ImageDecodeTextureFile(file.c_str(), &image)) {
        if (!missingAllowed)
            engine_log("Missing Texture: %s", file.c_str());
        return false;
    }
    if (image.m_Pixels == nullptr)
        return true;  // an image without pixels still counts as loaded
    if (createNow) {
        bool made = texture->CreateGLTexture(image.m_Pixels, image.m_Format, image.m_TextureWidth,
                                             image.m_TextureHeight, true, image.m_ImageWidth, image.m_ImageHeight);
        free(image.m_Pixels);
        return made;
    }
    size_t bytes = static_cast<size_t>(texture_format_bytes_per_pixel(image.m_Format)) *
                   static_cast<size_t>(image.m_TextureWidth) * static_cast<size_t>(image.m_TextureHeight);
    texture->SetFormatAndSize(image.m_Format, static_cast<float>(image.m_TextureWidth),
                              static_cast<float>(image.m_TextureHeight));
    // The size stored above is that of the canvas, so the part covered by the picture travels
    // separately as a fraction. A 100 x 60 picture on a 128 x 64 canvas gives 0.78125 and 0.9375.
    texture->SetDeferredExtents(image.m_ImageWidth / static_cast<float>(image.m_TextureWidth),
                                image.m_ImageHeight / static_cast<float>(image.m_TextureHeight));
    // Ownership of the canvas passes to the texture, so it must not be freed here.
    texture->SetRawData(image.m_Pixels, bytes);
    return true;
}

void HelixEngineiPhone::LoadTextureRegions(DataTexture* texture) {
    if (texture == nullptr)
        return;
    std::string dir, base, ext;
    if (!split_path(texture->GetFileName(), &dir, &base, &ext))
        return;
    // The description lies beside the texture under the same base name. Its variant is looked up
    // on its own, since a texture may have an "@2x" file while its description has just the plain
    // one. A texture loaded as variant 0 takes the plain description. A missing description is no
    // error.
    std::string xml = dir + base + ".xml";
    int variant = 0;
    if (texture->GetVariant() != 0)
        variant = GetTextureVariant(xml.c_str());
    std::string file = dir + base + VARIANT_SUFFIX[variant] + ".xml";
    if (file_exists(file.c_str()))
        texture->LoadRegionFile(file.c_str());
}

// ---- Synchronous and asynchronous loads --------------------------------------------------------

DataTexture* HelixEngineiPhone::LoadTexture(const char* name, const char* extension, int width, int height,
                                            bool useVariant, int format) {
    std::string path;
    if (extension == nullptr || !ResourceFilePath(name, extension, false, path)) {
        engine_log("Missing Texture: %s", name != nullptr ? name : "");
        return nullptr;
    }
    return DataLoadTexture(path.c_str(), width, height, useVariant, format);
}

DataTexture* HelixEngineiPhone::LoadTextureAsync(const char* name, const char* extension, int width, int height,
                                                 bool useVariant, int format) {
    std::string path;
    if (extension == nullptr || !ResourceFilePath(name, extension, false, path)) {
        engine_log("Missing Texture: %s", name != nullptr ? name : "");
        return nullptr;
    }
    return DataLoadTextureAsync(path.c_str(), width, height, useVariant, format);
}

DataTexture* HelixEngineiPhone::DataLoadTexture(const char* path, int width, int height, bool useVariant, int format) {
    // Checked before the wait and the decode, so a full table costs no work. StoreData can still
    // fail at the end and is checked again there.
    if (FindFreeDataSlot() < 0)
        return nullptr;
    if (m_pLoader->m_Pending.load(std::memory_order_acquire) > 0) {
        engine_log("DataLoadTexture Called whilst Async load is active.... waiting for Async load to finish...");
        bool restarted = false;
        // EngineThread must run inside this loop. It is what uploads textures and lowers
        // m_Pending, and the frame thread that would call it is busy here; waiting for the loader
        // alone would never end.
        while (m_pLoader->m_Pending.load(std::memory_order_acquire) > 0) {
            std::this_thread::yield();
            EngineThread();
            if (!m_pLoader->m_Running.load(std::memory_order_acquire) &&
                m_pLoader->m_Pending.load(std::memory_order_acquire) > 0) {
                // No loader thread to wait for: start one once, then do its work here.
                if (!restarted) {
                    restarted = true;
                    StartDataLoadThread();
                } else if (!m_pLoader->m_Running.load(std::memory_order_acquire)) {
                    // Starting a thread failed, so the frame thread does the loader's step itself.
                    // This happens while m_Running is false, so two threads never work on the
                    // queue together.
                    LoaderStep();
                }
            }
        }
    }
    auto* texture = new DataTexture();
    if (useVariant)
        texture->SetVariant(static_cast<uint32_t>(GetTextureVariant(path)));
    texture->SetFileName(path);
    // Zero and negative formats are stored as 0, so a negative number does not become a large
    // unsigned format.
    texture->SetPixelFormat(format > 0 ? static_cast<uint32_t>(format) : 0);
    if (!LoadTextureFile(texture, path, false, width, height, true)) {
        delete texture;
        return nullptr;
    }
    LoadTextureRegions(texture);
    // A synchronous load goes straight to the final state. EngineThread passes over it, and
    // m_Pending is not involved.
    texture->SetLoadState(DATA_STATE_READY);
    if (!StoreData(texture)) {
        delete texture;
        return nullptr;
    }
    return texture;
}

DataTexture* HelixEngineiPhone::DataLoadTextureAsync(const char* path, int width, int height, bool useVariant,
                                                     int format) {
    if (FindFreeDataSlot() < 0)
        return nullptr;
    auto* texture = new DataTexture();
    if (useVariant)
        texture->SetVariant(static_cast<uint32_t>(GetTextureVariant(path)));
    texture->SetFileName(path);
    texture->SetPixelFormat(format > 0 ? static_cast<uint32_t>(format) : 0);
    // The size asked for is parked in the texture's own fields. LoaderStep reads it back from
    // there and passes it to LoadTextureFile.
    texture->SetFormatAndSize(texture->GetPixelFormat(), static_cast<float>(width), static_cast<float>(height));
    texture->SetLoadState(DATA_STATE_QUEUED);
    // Storing comes before Push: on failure the texture can be deleted at once, because the queue
    // does not hold its pointer yet.
    if (!StoreData(texture)) {
        delete texture;
        return nullptr;
    }
    m_pLoader->Push(texture);
    // Raised once per texture, although the texture goes through the queue twice. Until this is
    // above zero the thread takes no step and EngineThread returns at once.
    m_pLoader->m_Pending.fetch_add(1, std::memory_order_acq_rel);
    StartDataLoadThread();
    return texture;
}

DataTexture* HelixEngineiPhone::CreateTextureFromPixels(const void* pixels, int format, float width, float height) {
    if (FindFreeDataSlot() < 0)
        return nullptr;
    // The fractions are cut off, so a width of 0.5 becomes 0 and is refused.
    int w = static_cast<int>(width), h = static_cast<int>(height);
    if (w < 1 || h < 1) {
        engine_log("CreateTextureFromPixels: bad size %d x %d", w, h);
        return nullptr;
    }
    // The storage sides are rounded up separately: 100 x 60 pixels get a 128 x 64 texture, and the
    // original size is passed along as the image size.
    int tw = w, th = h;
    mth_next_power_of_two(tw);
    mth_next_power_of_two(th);
    auto* texture = new DataTexture();
    // Storage at the power-of-two size first, then only the caller's w x h pixels: the caller's
    // buffer holds no more than that.
    if (!texture->CreateGLTexture(nullptr, static_cast<uint32_t>(format), tw, th, true, width, height)) {
        delete texture;
        return nullptr;
    }
    GLenum glFormat = 0, glType = 0;
    // Null pixels are allowed and leave the storage without uploaded content.
    if (pixels != nullptr && texture_format_gl(static_cast<uint32_t>(format), &glFormat, &glType)) {
        GLint previous = 0;
        // The caller's binding is saved and put back, so code that relies on the bound texture is
        // not disturbed.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, texture->GetGLName());
        // The caller's rows are tightly packed. With GL's default alignment of 4, a 5 pixel RGB
        // row of 15 bytes would be read as 16 and the picture would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, glFormat, glType, pixels);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    }
    if (!StoreData(texture)) {
        delete texture;
        return nullptr;
    }
    return texture;
}

int HelixEngineiPhone::GetPendingLoadCount() { return m_pLoader->m_Pending.load(std::memory_order_acquire); }

int HelixEngineiPhone::GetLoaderThreadStarts() const { return m_pLoader->m_Starts.load(); }

bool HelixEngineiPhone::IsLoaderThreadRunning() const { return m_pLoader->m_Running.load(std::memory_order_acquire); }

// ---- The loader thread -------------------------------------------------------------------------

void HelixEngineiPhone::StartDataLoadThread() {
    // One thread at a time. The flag is raised before pthread_create, not by the new thread, so a
    // stop that follows at once waits for it and a second start does nothing.
    if (m_pLoader->m_Running.load(std::memory_order_acquire))
        return;
    m_pLoader->m_Stop.store(false, std::memory_order_release);
    m_pLoader->m_Running.store(true, std::memory_order_release);
    pthread_attr_t attributes;
    bool haveAttributes = pthread_attr_init(&attributes) == 0;
    if (!haveAttributes)
        engine_log("DataLoadThread: Error init thread attributes");
    // Nobody joins this thread. It is detached, and m_Running falling back to false serves as the
    // sign that it has ended.
    if (haveAttributes && pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) != 0)
        engine_log("DataLoadThread: Error setting thread detach state");
    pthread_t thread;
    auto entry = [](void* argument) -> void* {
        DataLoadThreadMain(static_cast<HelixEngineiPhone*>(argument));
        return nullptr;
    };
    if (pthread_create(&thread, haveAttributes ? &attributes : nullptr, entry, this) != 0) {
        engine_log("DataLoadThread: Error creating thread");
        // Without this reset, StopDataLoadThread would wait forever for a thread that does not
        // exist.
        m_pLoader->m_Running.store(false, std::memory_order_release);
    } else {
        m_pLoader->m_Starts.fetch_add(1);
        if (!haveAttributes)
            pthread_detach(thread);
    }
    if (haveAttributes && pthread_attr_destroy(&attributes) != 0)
        engine_log("DataLoadThread: Error destroying thread attributes");
}

void HelixEngineiPhone::DataLoadThreadMain(HelixEngineiPhone* engine) {
    // Thread names hold 15 characters.
    pthread_setname_np(pthread_self(), "HXDataLoader");
    engine_log("DataLoad thread started!!");
    // The pointer stays valid for the whole run, because DestroyTextureLoader waits for the store
    // at the end before it deletes the object.
    TextureLoader* loader = engine->m_pLoader;
    while (!loader->m_Stop.load(std::memory_order_acquire)) {
        std::this_thread::yield();
        if (loader->m_Pending.load(std::memory_order_acquire) >= 1)
            engine->LoaderStep();
    }
    engine_log("DataLoad thread finished!!");
    // Must remain the last access to the loader: once it is seen, the other side may delete the
    // object or start a new thread.
    loader->m_Running.store(false, std::memory_order_release);
}

// Takes one texture through one stage: reading its file, or reading its region description. It
// returns false when the queue was empty.
bool HelixEngineiPhone::LoaderStep() {
    DataTexture* texture = m_pLoader->Pop();
    if (texture == nullptr)
        return false;
    uint32_t state = texture->GetLoadState();
    if (state == DATA_STATE_QUEUED) {
        texture->SetLoadState(DATA_STATE_READING);
        bool read = LoadTextureFile(texture, texture->GetFileName(), false, static_cast<int>(texture->GetImageWidth()),
                                    static_cast<int>(texture->GetImageHeight()), false);
        // This store hands the texture to the frame thread. Everything the load wrote comes before
        // it, and the texture must not be touched here afterwards.
        texture->SetLoadState(read ? DATA_STATE_READ : DATA_STATE_READ_FAILED);
    } else if (state == DATA_STATE_TEXTURE_CREATED) {
        texture->SetLoadState(DATA_STATE_DESCRIPTION_READING);
        LoadTextureRegions(texture);
        texture->SetLoadState(DATA_STATE_DESCRIPTION_READ);
    }
    return true;
}

// Waits until the thread has finished its current step, which may be a whole file load. Queue and
// count stay as they are. The loader thread must not call this, since it would wait for its own
// flag.
void HelixEngineiPhone::StopDataLoadThread() {
    if (m_pLoader == nullptr || !m_pLoader->m_Running.load(std::memory_order_acquire))
        return;
    m_pLoader->m_Stop.store(true, std::memory_order_release);
    while (m_pLoader->m_Running.load(std::memory_order_acquire))
        std::this_thread::yield();
}

void HelixEngineiPhone::DrainTextureLoader() {
    if (m_pLoader == nullptr)
        return;
    // The thread has to be gone before the queue is emptied, or it could still be working on a
    // texture it had already taken. Just the pointers are dropped; the textures themselves are not
    // deleted here.
    StopDataLoadThread();
    std::lock_guard<std::mutex> lock(m_pLoader->m_Mutex);
    m_pLoader->m_Queue.clear();
    m_pLoader->m_Pending.store(0, std::memory_order_release);
}

// The frame thread's half of an async load. A call moves at most one texture on by one stage, so a
// successful load needs two calls: one uploads the pixels, the next, after the description is
// read, marks the texture ready.
void HelixEngineiPhone::EngineThread() {
    if (m_pLoader->m_Pending.load(std::memory_order_acquire) < 1)
        return;
    for (int i = 0; i < DATA_SLOTS; ++i) {
        DataBase* data = GetDataSlot(i);
        if (data == nullptr)
            continue;
        uint32_t state = data->GetLoadState();
        if (state != DATA_STATE_READ && state != DATA_STATE_DESCRIPTION_READ && state != DATA_STATE_READ_FAILED)
            continue;
        if (data->GetKind() != DATA_KIND_TEXTURE)
            return;
        auto* texture = static_cast<DataTexture*>(data);
        if (state == DATA_STATE_READ) {
            if (texture->GetRawData() == nullptr) {
                engine_log("EngineThread: Error! Raw Data is NULL for file %s", texture->GetFileName());
                texture->SetLoadState(DATA_STATE_READ_FAILED);
                return;
            }
            const auto* pixels = static_cast<const uint8_t*>(texture->GetRawData());
            size_t size = texture->GetRawDataSize();
            // The format is tested along with the tag, since pixels of another format could hold
            // the same four bytes by chance.
            if (texture->GetFormat() == TEXTURE_FORMAT_PVRTC4 && size >= PVR_HEADER_SIZE &&
                read_u32(pixels + 44) == PVR_TAG)
                pixels += read_u32(pixels);  // the header length was checked by the reader
            int w = static_cast<int>(texture->GetImageWidth());
            int h = static_cast<int>(texture->GetImageHeight());
            bool made = texture->CreateGLTexture(pixels, texture->GetFormat(), w, h, true, texture->GetImageWidth(),
                                                 texture->GetImageHeight());
            // The raw block is no longer needed once CreateGLTexture returns, whether it succeeded
            // or not, and it is freed before the texture goes back to the loader.
            texture->FreeRawData();
            if (!made) {
                // A texture the GL refused is a failed load, not a ready one.
                texture->SetLoadState(DATA_STATE_READ_FAILED);
                return;
            }
            texture->SetLoadState(DATA_STATE_TEXTURE_CREATED);
            // The second trip through the queue, for the region description. The state is set
            // first because the loader may pop the texture at once, and m_Pending stays unchanged
            // because the load is not finished.
            m_pLoader->Push(texture);
            return;
        }
        texture->SetLoadState(state == DATA_STATE_DESCRIPTION_READ ? DATA_STATE_READY : DATA_STATE_FAILED);
        // fetch_sub returns the old value: with one texture pending it returns 1, the result is 0,
        // and the thread is stopped. The next async request starts a new one.
        if (m_pLoader->m_Pending.fetch_sub(1, std::memory_order_acq_rel) - 1 <= 0)
            StopDataLoadThread();
        // Comes last, when state, count and thread are settled, so a listener sees the finished
        // result.
        NotifyDataLoaded(texture);
        return;
    }
}
