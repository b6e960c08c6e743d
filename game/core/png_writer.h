#pragma once
// Writes a screenshot as a PNG file: 8-bit indexed rows with the game palette become
// 24-bit RGB streamed through libpng into a file of the file layer, with one
// uncompressed "Title" text chunk holding the screenshot's name.
//
// The file goes through the file layer's atomic write, so the previous file of that
// name survives any failure: a libpng error or a failed write makes Close drop the new
// file instead of keeping a partial one. Main thread only.
#include <cstdint>

struct FilerHandle;
struct png_struct_def;
struct png_info_def;

class PngWriter {
public:
    // The title may be null or empty (no text chunk). Nothing is opened.
    PngWriter(const char* file_name, int path_index, int32_t width, int32_t height, const char* title);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Fills the fields (names are cut to fit); a writer that is open is closed first.
    void Create(const char* file_name, int path_index, int32_t width, int32_t height, const char* title);
    // Opens the file and writes the header: 1 on success, 0 when the file is already
    // open, cannot be opened or libpng cannot be set up. A libpng error while the header
    // is written sets the error flag and still returns 1; no further rows are written.
    int Open();
    // Converts and writes `rows` rows of `width` index bytes each; pixels beyond the
    // writer's own width are skipped. `palette` holds 256 entries of 4 bytes (red,
    // green, blue, unused).
    void WriteRows(const uint8_t* pixels, const uint8_t* palette, int32_t width, int32_t rows);
    // Finishes the image and releases everything; safe to call more than once. 1 when
    // the whole file was written and replaced the old one, 0 otherwise (the old file, if
    // any, is then left as it was).
    int Close();

    bool HasError() const { return m_Error != 0; }

private:
    FilerHandle* m_File = nullptr;
    char m_FileName[256] = {};
    char m_Title[256] = {};
    int32_t m_PathIndex = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    png_struct_def* m_Png = nullptr;
    png_info_def* m_Info = nullptr;
    uint8_t* m_Row = nullptr;
    uint8_t m_Error = 0;
    int32_t m_RowsWritten = 0;
};
