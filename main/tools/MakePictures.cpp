// Draws the main program's pictures at build time and writes them as a
// source file of byte arrays: the title window's picture (JPEG, compressed
// with libjpeg), the maker's logo and the application icon (24-bit BMP).
//
//   MakePictures <output.cpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>  // after <cstdio>, which it needs

namespace {

// Channels are kept as int in 0..255 and narrowed only when written out.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Linear blend with t clamped to 0..1 and rounded: mixing 0 and 255 at t = 0.5 gives 127.5, which
// rounds to 128.
Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

class Picture {
public:
    // Pixels are stored row-major, w * h of them, all starting as fill.
    Picture(int width, int height, Rgb fill) : w(width), h(height), pixels(std::size_t(width) * height, fill) {}

    const int w, h;
    std::vector<Rgb> pixels;

    // Coordinates outside the picture are ignored, so shapes such as card shadows may cross its
    // edges.
    void set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < w && y < h) pixels[std::size_t(y) * w + x] = c;
    }
    // t at or below 0 keeps the pixel and t at or above 1 replaces it, since mix clamps t.
    void blend(int x, int y, Rgb c, double t) {
        if (x >= 0 && y >= 0 && x < w && y < h) set(x, y, mix(pixels[std::size_t(y) * w + x], c, t));
    }
    void rect(int left, int top, int width, int height, Rgb c) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) set(x, y, c);
    }
    void frame(int left, int top, int width, int height, Rgb c) {
        rect(left, top, width, 1, c);
        rect(left, top + height - 1, width, 1, c);
        rect(left, top, 1, height, c);
        rect(left + width - 1, top, 1, height, c);
    }
    // A disc with a soft edge one pixel wide.
    void disc(double cx, double cy, double radius, Rgb c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                blend(x, y, c, radius + 0.5 - d);
            }
    }
};

// Letters of the logo, five by seven.
struct Glyph {
    char ch;
    const char* rows[7];
};

// Only these six letters exist; any other character draws nothing but still advances.
constexpr Glyph kGlyphs[] = {
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
};

// Each '#' becomes a scale-by-scale square, and each letter advances 6 * scale (five columns plus
// a gap). At scale 3 from x = 21, "OmBase" ends at x = 126, inside the badge.
void text(Picture& p, int left, int top, int scale, const std::string& s, Rgb c) {
    for (char ch : s) {
        for (const Glyph& g : kGlyphs) {
            if (g.ch != ch) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g.rows[row][col] == '#') p.rect(left + col * scale, top + row * scale, scale, scale, c);
        }
        left += 6 * scale;
    }
}

// An index card with ruled lines, its top left corner at (x, y).
void card(Picture& p, int x, int y, int width, int height) {
    // Shadow first, offset by 3, then the card over it. Ruled lines fall every 9 pixels from 20
    // below the top while above bottom - 6; a 64-high card gets lines at +20, 29, 38, 47, 56.
    p.rect(x + 3, y + 3, width, height, {70, 90, 70});
    p.rect(x, y, width, height, {252, 250, 240});
    p.frame(x, y, width, height, {120, 120, 110});
    p.rect(x + 6, y + 8, width / 3, 4, {200, 60, 50});
    for (int line = y + 20; line < y + height - 6; line += 9) p.rect(x + 6, line, width - 12, 1, {110, 140, 200});
}

Picture titul() {
    const int w = 352, h = 184;
    Picture p(w, h, {});
    const Rgb skyTop{60, 120, 200}, skyLow{205, 228, 246};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.set(x, y, mix(skyTop, skyLow, y / 120.0));
    // The larger pale disc goes first, so the smaller bright one over it leaves a halo.
    p.disc(300, 84, 24, {255, 236, 170});  // below the logo
    p.disc(300, 84, 18, {255, 214, 90});
    const Rgb far{96, 168, 92}, near{52, 128, 58};
    for (int x = 0; x < w; ++x) {
        // The far hill's top ranges over 94..130 and the near hill's over 126..154; the near hill
        // is drawn after, so it covers the far one.
        int farTop = static_cast<int>(112 - 18 * std::sin(x / 55.0 + 0.6));
        int nearTop = static_cast<int>(140 - 14 * std::sin(x / 40.0 + 2.4));
        for (int y = farTop; y < h; ++y) p.set(x, y, mix(far, near, (y - farTop) / 120.0));
        for (int y = nearTop; y < h; ++y) p.set(x, y, mix(near, Rgb{30, 90, 40}, (y - nearTop) / 60.0));
    }
    card(p, 40, 58, 96, 64);
    card(p, 58, 74, 96, 64);
    card(p, 76, 90, 96, 64);
    return p;
}

// Key colour used as the fill of the logo and icon; the drawing leaves it wherever nothing is
// painted.
const Rgb kTransparent{128, 128, 0};  // olive: not drawn

Picture logo() {
    Picture p(150, 50, kTransparent);
    const Rgb badge{24, 110, 60};
    // Two overlapping rectangles give the badge corners notched by 2 pixels.
    p.rect(8, 7, 134, 36, badge);
    p.rect(6, 9, 138, 32, badge);
    text(p, 21, 14, 3, "OmBase", {255, 255, 255});
    return p;
}

Picture icon() {
    Picture p(32, 32, kTransparent);
    p.rect(2, 2, 28, 28, {24, 110, 60});
    card(p, 6, 7, 18, 15);
    card(p, 9, 11, 18, 15);
    return p;
}

// libjpeg allocates and grows the memory destination itself. The bytes are copied into the string
// before the buffer is released with free after destroy. The standard error manager exits the
// process on a libjpeg error.
std::string jpeg(const Picture& p) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = p.w;
    info.image_height = p.h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Quality 88, with TRUE forcing baseline-compatible tables.
    jpeg_set_quality(&info, 88, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(p.w) * 3);
    // One scanline per call, read from the row-major pixels at next_scanline.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < p.w; ++x) {
            const Rgb& c = p.pixels[std::size_t(info.next_scanline) * p.w + x];
            row[x * 3] = JSAMPLE(c.r);
            row[x * 3 + 1] = JSAMPLE(c.g);
            row[x * 3 + 2] = JSAMPLE(c.b);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// N bytes of V, lowest first; past its four bytes, zeros.
void putLe(std::string& out, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out += static_cast<char>(i < 4 ? v >> (8 * i) & 0xFF : 0);
}

std::string bmp(const Picture& p) {
    // Rows are padded to a multiple of 4 bytes: width 150 gives 450 bytes, which rounds to 452;
    // width 32 gives exactly 96.
    const int stride = (p.w * 3 + 3) / 4 * 4;
    std::string out = "BM";
    // File size: 54 header bytes (14 file header + 40 info header) plus the padded pixel rows.
    putLe(out, 54 + stride * p.h, 4);
    putLe(out, 0, 4);
    putLe(out, 54, 4);
    putLe(out, 40, 4);
    putLe(out, p.w, 4);
    putLe(out, p.h, 4);
    // One plane and 24 bits per pixel, followed by compression 0, i.e. none.
    putLe(out, 1, 2);
    putLe(out, 24, 2);
    putLe(out, 0, 4);
    putLe(out, stride * p.h, 4);
    // 2835 pixels per metre is about 72 dpi.
    putLe(out, 2835, 4);
    putLe(out, 2835, 4);
    // Colours used and important colours, both zero.
    putLe(out, 0, 8);
    // A positive height in the header means rows are stored bottom-up.
    for (int y = p.h - 1; y >= 0; --y) {  // rows from the bottom
        for (int x = 0; x < p.w; ++x) {
            const Rgb& c = p.pixels[std::size_t(y) * p.w + x];
            // BMP stores each pixel as blue, green, red.
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
        }
        out.append(std::size_t(stride - p.w * 3), '\0');
    }
    return out;
}

// Writes decimal byte values, 20 per line; the trailing comma after the last value is valid C++.
std::string byteArray(const std::string& name, const std::string& bytes) {
    std::string out = "const unsigned char " + name + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0) out += "\n   ";
        out += " " + std::to_string(static_cast<unsigned char>(bytes[i])) + ",";
    }
    return out + "\n};\n";
}

// The function returns a view of the whole array, with sizeof as its length.
std::string accessor(const std::string& function, const std::string& array) {
    return "std::string_view " + function + "() {\n    return {reinterpret_cast<const char*>(" + array +
           "), sizeof " + array + "};\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 on wrong usage and with 1 when the output stream is not good after writing.
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakePictures <output.cpp>\n");
        return 2;
    }
    std::string out = "// Made by MakePictures at build time.\n#include \"Pictures.h\"\n\n";
    out += "namespace tamo {\n\nnamespace {\n\n";
    out += byteArray("kTitul", jpeg(titul())) + "\n";
    out += byteArray("kLogo", bmp(logo())) + "\n";
    out += byteArray("kIcon", bmp(icon())) + "\n}  // namespace\n\n";
    out += accessor("TitulJpeg", "kTitul") + "\n" + accessor("OmBaseLogoBmp", "kLogo") + "\n" +
           accessor("AppIconBmp", "kIcon") + "\n}  // namespace tamo\n";
    std::ofstream file(argv[1], std::ios::binary);
    file << out;
    return file.good() ? 0 : 1;
}
