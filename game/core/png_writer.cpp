/*
 * Streams an indexed image into a PNG file while holding just one RGB row in memory. Create stores
 * the parameters, Open takes the file, the libpng structures and the row buffer, WriteRows
 * converts and counts rows, and Close finishes the image and releases everything. A shared error
 * flag stops further rows after a failure and makes Close discard the new file. Close also cleans
 * up after an Open that stopped half way, and both Create and the destructor run it.
 */
#include "game/core/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_memory.h"
#include "game/files/filer.h"
#include "platform/host/AtomicFile.h"

// ---- libpng calls --------------------------------------------------------------------
// libpng reports errors by a long jump back to the last setjmp. Each call below sets
// its own return point in a small function whose frame holds no object with a
// destructor, so the jump never skips C++ clean-up; each returns 0 when libpng failed.
namespace {

// Called from inside libpng. png_error does not return: it jumps to the setjmp of whichever
// wrapper below is running, so this frame must not hold an object with a destructor either.
void png_write_to_file(png_structp png, png_bytep data, size_t length) {
    auto* file = static_cast<FilerHandle*>(png_get_io_ptr(png));
    if (!filer_write(file, length, data))
        png_error(png, "write failed");
}

// Given a null flush function, libpng would install its own, which treats the io pointer as a C
// FILE; here it is a FilerHandle.
void png_flush_nothing(png_structp) {}

int png_write_header(png_structp png, png_infop info, FilerHandle* file, int32_t width, int32_t height, char* title) {
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_set_write_fn(png, file, png_write_to_file, png_flush_nothing);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (title[0] != 0) {
        // A writable array, because png_text takes a non-const key.
        char key[] = "Title";
        png_text text;
        std::memset(&text, 0, sizeof text);
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = key;
        text.text = title;
        text.text_length = std::strlen(title);
        // libpng copies the key and text, so both may be locals. This has to come before
        // png_write_info, which writes the chunk.
        png_set_text(png, info, &text, 1);
    }
    png_write_info(png, info);
    return 1;
}

int png_write_one_row(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_write_row(png, row);
    return 1;
}

int png_write_finish(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_write_end(png, info);
    return 1;
}

// Needs a capacity of at least 1. A 300-character text in a 256-byte field keeps 255 characters
// and the final zero; null gives an empty string.
void copy_cut(char* out, size_t capacity, const char* text) {
    out[0] = 0;
    if (!text)
        return;
    size_t n = std::strlen(text);
    if (n >= capacity)
        n = capacity - 1;
    std::memcpy(out, text, n);
    out[n] = 0;
}

}  // namespace

// ---- PngWriter -------------------------------------------------------------------------

PngWriter::PngWriter(const char* file_name, int path_index, int32_t width, int32_t height, const char* title) {
    Create(file_name, path_index, width, height, title);
}

PngWriter::~PngWriter() { Close(); }

void PngWriter::Create(const char* file_name, int path_index, int32_t width, int32_t height, const char* title) {
    // Runs before the fields change, because Close compares the rows written with the old image's
    // m_Height.
    Close();
    copy_cut(m_FileName, sizeof m_FileName, file_name);
    copy_cut(m_Title, sizeof m_Title, title);
    m_PathIndex = path_index;
    m_Width = width;
    m_Height = height;
    m_Error = 0;
    m_RowsWritten = 0;
}

int PngWriter::Open() {
    // A file kept from an Open that failed later on also counts as open until Close runs.
    if (m_File) {
        engine_log("PNG file already open");
        return 0;
    }
    engine_log("PNG Open file %s in path %d", m_FileName, m_PathIndex);
    m_File = filer_open_write(m_FileName, m_PathIndex, true);
    if (!m_File) {
        engine_log("PNG Open failed!");
        return 0;
    }
    engine_log("PNG Open succeed");
    m_Error = 0;
    m_RowsWritten = 0;

    // With null handlers libpng uses its default error handler, which jumps to the point set
    // through png_jmpbuf.
    m_Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!m_Png) {
        engine_log("PNG Create could not allocate write structure");
        m_Error = 1;
        // This and the later failure returns release nothing themselves; the error flag makes
        // Close drop the file and free what was taken.
        return 0;
    }
    m_Info = png_create_info_struct(m_Png);
    if (!m_Info) {
        engine_log("PNG Create could not allocate info structure");
        m_Error = 1;
        return 0;
    }
    // The pool takes 32-bit sizes; a width it cannot hold is refused like a full pool.
    const int64_t row_bytes = int64_t(m_Width) * 3;
    // The product is 64-bit so the test itself cannot overflow: a width of 800000000 needs
    // 2400000000 bytes and is refused.
    if (m_Width > 0 && row_bytes <= INT32_MAX && g_GameMemory)
        m_Row = static_cast<uint8_t*>(g_GameMemory->Alloc(int32_t(row_bytes)));
    if (!m_Row) {
        engine_log("PNG Create could not allocate row memory");
        m_Error = 1;
        return 0;
    }
    // If the source rows are narrower than the image, the columns they never reach stay black.
    std::memset(m_Row, 0, size_t(row_bytes));

    if (!png_write_header(m_Png, m_Info, m_File, m_Width, m_Height, m_Title)) {
        engine_log("PNG Create error occurred");
        m_Error = 1;
    }
    return 1;
}

void PngWriter::WriteRows(const uint8_t* pixels, const uint8_t* palette, int32_t width, int32_t rows) {
    if (!pixels || !palette || !m_Row || width <= 0)
        return;
    const int32_t columns = width < m_Width ? width : m_Width;
    // The source advances by its own width, not by the columns copied, so cut pixels are stepped
    // over.
    for (int32_t r = 0; r < rows; ++r, pixels += width) {
        // Rows past the image's height are not part of it.
        if (m_Error || m_RowsWritten >= m_Height)
            return;
        uint8_t* out = m_Row;
        for (int32_t x = 0; x < columns; ++x, out += 3) {
            // Four bytes an entry: index 10 starts at byte 40.
            const uint8_t* entry = palette + size_t(pixels[x]) * 4;
            out[0] = entry[0];
            out[1] = entry[1];
            out[2] = entry[2];
        }
        if (!png_write_one_row(m_Png, m_Row)) {
            engine_log("PNG Create error occurred");
            m_Error = 1;
            return;
        }
        ++m_RowsWritten;
    }
}

int PngWriter::Close() {
    int written = 0;
    if (m_Png && m_Info && !m_Error && m_File) {
        // An image missing rows would be a damaged file: it does not replace the old one.
        if (m_RowsWritten == m_Height && png_write_finish(m_Png, m_Info)) {
            written = 1;
        } else {
            // With all rows present, getting here means png_write_finish failed; missing rows are
            // not logged.
            if (m_RowsWritten == m_Height)
                engine_log("PNG Create error occurred");
            m_Error = 1;
        }
    }
    if (m_File) {
        // The mark must be set before filer_close, which ends the handle and settles whether the
        // new file is kept.
        if (!written)
            m_File->m_Writer.MarkFailed();
        // Closing can still fail after a complete image, and then the result is 0 too.
        if (!filer_close(m_File))
            written = 0;
        m_File = nullptr;
    }
    if (m_Row) {
        if (g_GameMemory)
            g_GameMemory->Free(m_Row);
        m_Row = nullptr;
    }
    if (m_Png) {
        if (m_Info)
            png_free_data(m_Png, m_Info, PNG_FREE_ALL, -1);
        png_destroy_write_struct(&m_Png, m_Info ? &m_Info : nullptr);
        m_Png = nullptr;
        m_Info = nullptr;
    }
    // A repeated call finds nothing open and returns 0, so success can only be read from the first
    // one.
    return written;
}
