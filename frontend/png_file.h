#pragma once
// PNG files of 8-bit RGB or RGBA pictures, written and read with zlib.
#include <string>

#include "frontend/bitmap.h"

namespace fe {

class PngFile {
public:
    // Writes an RGBA picture; false with a message when the file cannot be written.
    static bool write(const std::string& path, const Bitmap& picture, std::string& error);
    // Reads an 8-bit, non-interlaced RGB or RGBA file (as this game writes them).
    static bool read(const std::string& path, Bitmap& picture, std::string& error);
};

}  // namespace fe
