/*
 * Reads the width and height of BMP, PNG and JPEG files from their headers without decoding
 * pixels. fromBytes tries the three readers in turn, and the first that accepts the header
 * supplies the size for the shared Data. fromPixels writes an uncompressed 24-bit BMP and passes
 * it through fromBytes, so both paths size images the same way.
 */
#include "bitmap.h"

#include <cstdint>

namespace ui {

namespace {

// Reads n bytes as a little-endian number: bytes 0x10 0x00 give 16.
std::uint32_t le(const std::string& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Reads n bytes as a big-endian number: bytes 0x00 0x10 give 16.
std::uint32_t be(const std::string& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

bool bmpSize(const std::string& b, int& w, int& h) {
    // 26 bytes cover the 4-byte height field at offset 22, the last field read.
    if (b.size() < 26 || b.compare(0, 2, "BM") != 0) return false;
    // The size of the info header that follows the 14-byte file header picks the layout.
    std::uint32_t header = le(b, 14, 4);
    if (header == 12) {  // the old OS/2 header keeps 16-bit sizes
        w = int(le(b, 18, 2));
        h = int(le(b, 20, 2));
    } else {
        w = int(std::int32_t(le(b, 18, 4)));
        h = int(std::int32_t(le(b, 22, 4)));
        if (h < 0) h = -h;  // rows stored from the top
    }
    return w > 0 && h > 0;
}

bool pngSize(const std::string& b, int& w, int& h) {
    // Width and height sit big-endian at offsets 16 and 20, so 24 bytes must be present.
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
    w = int(be(b, 16, 4));
    h = int(be(b, 20, 4));
    return w > 0 && h > 0;
}

// The size sits in the first start-of-frame segment (C0..CF except the
// Huffman, arithmetic-coding and restart markers C4, C8, CC).
bool jpegSize(const std::string& b, int& w, int& h) {
    // Every JPEG starts with the FF D8 start-of-image marker.
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
        static_cast<unsigned char>(b[1]) != 0xD8)
        return false;
    std::size_t at = 2;
    // Each segment starts with FF and a marker byte, followed by a 2-byte length; the loop
    // condition keeps that length readable.
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
        unsigned marker = static_cast<unsigned char>(b[at + 1]);
        // An extra FF is fill before a marker and is skipped one byte at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        std::uint32_t len = be(b, at + 2, 2);
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
        if (frame) {
            // The frame segment holds its length, a 1-byte precision, then height and width,
            // ending at at + 9.
            if (at + 9 > b.size()) return false;
            h = int(be(b, at + 5, 2));
            w = int(be(b, at + 7, 2));
            return w > 0 && h > 0;
        }
        // The length counts itself but not the 2 marker bytes, so the next segment starts 2 + len
        // further on.
        at += 2 + len;
    }
    return false;
}

void putLe(std::string& out, std::uint32_t v, int n) {
    // Writes the low n bytes of v, lowest first: v = 54 with n = 4 gives 0x36 0 0 0.
    for (int i = 0; i < n; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

}  // namespace

Bitmap Bitmap::fromBytes(std::string bytes) {
    int w = 0, h = 0;
    if (!bmpSize(bytes, w, h) && !pngSize(bytes, w, h) && !jpegSize(bytes, w, h)) return {};
    Bitmap b;
    auto d = std::make_shared<Data>();
    d->bytes = std::move(bytes);
    d->width = w;
    d->height = h;
    b.data_ = std::move(d);
    return b;
}

Bitmap Bitmap::fromPixels(int width, int height, const std::vector<Color>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * height) return {};
    // Each row is padded to a multiple of 4 bytes: width 5 needs 15 bytes, stored as 16.
    int stride = (width * 3 + 3) / 4 * 4;
    std::string out;
    out += "BM";
    // The total file size is the 54-byte header (14 file plus 40 info) plus the padded rows.
    putLe(out, 54 + stride * height, 4);
    putLe(out, 0, 4);
    putLe(out, 54, 4);
    putLe(out, 40, 4);
    putLe(out, width, 4);
    putLe(out, height, 4);
    putLe(out, 1, 2);
    putLe(out, 24, 2);
    putLe(out, 0, 4);
    putLe(out, stride * height, 4);
    putLe(out, 2835, 4);
    putLe(out, 2835, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {  // BMP rows run from the bottom
        for (int x = 0; x < width; ++x) {
            Color c = pixels[std::size_t(y) * width + x];
            // BMP stores each pixel as blue, green, red.
            out += static_cast<char>(blueOf(c));
            out += static_cast<char>(greenOf(c));
            out += static_cast<char>(redOf(c));
        }
        out.append(std::size_t(stride - width * 3), '\0');
    }
    return fromBytes(std::move(out));
}

const std::string& Bitmap::bytes() const {
    static const std::string none;
    // An empty bitmap returns a shared empty string, so callers always get a valid reference.
    return data_ ? data_->bytes : none;
}

}  // namespace ui
