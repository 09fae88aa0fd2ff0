/*
 * Writes a bitmap as a PNG file and reads one back, with zlib doing the packing and the checksums.
 * write puts a zero filter byte before each row, packs the rows as one stream and wraps it in
 * chunks by way of putChunk. read walks the chunks, joins the packed parts, unpacks them and has
 * unfilter rebuild the rows, then widens RGB to RGBA. The bitmap given to read is left alone until
 * the file has passed all the checks.
 */
#include "frontend/png_file.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace fe {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG numbers go highest byte first: 0x01020304 is written as 1, 2, 3, 4 on any machine.
void putU32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

std::uint32_t getU32(const unsigned char* p) {
    // Widened before the shift, as a byte of 128 or more shifted by 24 would not fit an int.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// A chunk is length, type, data, checksum. The length counts the data alone, while the checksum
// covers type and data, hence size + 4 from start.
void putChunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, std::size_t size) {
    putU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(size + 4));
    putU32(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For 10, 20, 15 the guess
// is 15 and the distances are 5, 5, 0, so c wins.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the per-row filters in place; rows are `stride` bytes after a filter byte.
bool unfilter(std::vector<unsigned char>& raw, int height, std::size_t stride, int bpp, std::vector<unsigned char>& out) {
    out.assign(stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
        unsigned char* row = out.data() + static_cast<std::size_t>(y) * stride;
        // Neighbours come from the rows already rebuilt in out, not from raw, so rows must go top
        // to bottom and bytes left to right.
        const unsigned char* up = y > 0 ? row - stride : nullptr;
        const int filter = in[0];
        ++in;
        for (std::size_t i = 0; i < stride; ++i) {
            // a is the same channel one pixel to the left, b the one above, c the one above left;
            // outside the picture they count as 0.
            const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
            const int b = up ? up[i] : 0;
            const int c = (up && i >= static_cast<std::size_t>(bpp)) ? up[i - bpp] : 0;
            int v = in[i];
            switch (filter) {
                case 0: break;
                case 1: v += a; break;
                case 2: v += b; break;
                case 3: v += (a + b) / 2; break;
                case 4: v += paeth(a, b, c); break;
                default: return false;
            }
            // The sum wraps at 256, as the filters expect: 250 + 10 gives 4.
            row[i] = static_cast<unsigned char>(v);
        }
    }
    return true;
}

}  // namespace

bool PngFile::write(const std::string& path, const Bitmap& picture, std::string& error) {
    if (picture.empty()) {
        error = "an empty picture cannot be saved";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    std::vector<unsigned char> raw;
    // A row takes one byte more than its pixels: 2 by 2 RGBA gives 2 rows of 9 bytes.
    raw.reserve((stride + 1) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);  // no filter: simple, and zlib still packs flat areas well
        const std::uint8_t* row = picture.at(0, y);
        raw.insert(raw.end(), row, row + stride);
    }
    // Holds the room on the way in and the real length on the way out, so IDAT gets packedSize
    // bytes and not the whole buffer.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        error = "could not compress the picture";
        return false;
    }
    std::vector<unsigned char> file(kSignature, kSignature + 8);
    unsigned char header[13];
    const std::uint32_t w = static_cast<std::uint32_t>(picture.width), h = static_cast<std::uint32_t>(picture.height);
    const unsigned char wh[8] = {static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
                                 static_cast<unsigned char>(w >> 8),  static_cast<unsigned char>(w),
                                 static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
                                 static_cast<unsigned char>(h >> 8),  static_cast<unsigned char>(h)};
    std::memcpy(header, wh, 8);
    header[8] = 8;   // bits per channel
    header[9] = 6;   // RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filters
    header[12] = 0;  // not interlaced
    putChunk(file, "IHDR", header, sizeof header);
    putChunk(file, "IDAT", packed.data(), packedSize);
    putChunk(file, "IEND", nullptr, 0);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A file that could not be opened leaves the stream failed, so this test catches that too.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool PngFile::read(const std::string& path, Bitmap& picture, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) {
        error = path + " is not a PNG file";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    std::vector<unsigned char> packed;
    // Twelve bytes are the frame of a chunk: length, type and checksum, 4 each. A chunk that runs
    // past the end of the file stops the walk.
    for (std::size_t pos = 8; pos + 12 <= file.size();) {
        const std::uint32_t size = getU32(&file[pos]);
        if (pos + 12 + size > file.size()) break;
        const unsigned char* type = &file[pos + 4];
        const unsigned char* data = &file[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && size >= 13) {
            width = static_cast<int>(getU32(data));
            height = static_cast<int>(getU32(data + 4));
            if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0) {
                error = path + ": only 8-bit RGB or RGBA, non-interlaced pictures are read";
                return false;
            }
            channels = data[9] == 6 ? 4 : 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The packed stream may be split over several IDAT chunks; joined in file order they
            // are one stream again.
            packed.insert(packed.end(), data, data + size);
        }
        pos += 12 + size;
    }
    if (width <= 0 || height <= 0 || channels == 0 || packed.empty()) {
        error = path + ": no picture in the file";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    std::vector<unsigned char> raw((stride + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The length must match exactly: 2 by 2 RGB needs (6 + 1) * 2 = 14 bytes, and a shorter stream
    // would leave rows unfilled.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = path + ": the picture data is damaged";
        return false;
    }
    std::vector<unsigned char> pixels;
    if (!unfilter(raw, height, stride, channels, pixels)) {
        error = path + ": unknown row filter";
        return false;
    }
    picture.resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* s = &pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * channels];
            std::uint8_t* d = picture.at(x, y);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = channels == 4 ? s[3] : 255;
        }
    return true;
}

}  // namespace fe
