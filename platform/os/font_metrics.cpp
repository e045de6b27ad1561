/*
 * Gives the widths of Windows-1251 text from the installed Liberation face that stands in for a
 * named family. fontAdvances looks in its cache under a lock. On a miss, faceFile searches the
 * font folders, load reads the unscaled advances through FreeType, and the result is stored. A
 * null result is cached too, so each family and weight is searched only once.
 */
#include "os/font_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "text/cp1251.h"

namespace os {

double FontAdvances::Width(std::string_view Text, double Size) const {
    double sum = 0;
    // Example: two bytes of 0.5 em each at 12 points give (0.5 + 0.5) * 12 = 12 points; a byte
    // without a glyph adds 0.
    for (char c : Text) sum += Em[static_cast<unsigned char>(c)];
    return sum * Size;
}

namespace {

// The faces with the metrics of the documents' fonts, as a word processor
// on Linux sets the fonts in them: their files' names before "-Regular.ttf"
// or "-Bold.ttf".
std::string_view metricTwin(std::string_view family) {
    if (family == "Arial") return "LiberationSans";
    if (family == "Times New Roman") return "LiberationSerif";
    if (family == "Courier New") return "LiberationMono";
    return {};
}

// The face's file in the system's font folders; empty when none.
std::string faceFile(std::string_view family, bool bold) {
    const std::string_view twin = metricTwin(family);
    if (twin.empty()) return {};
    const std::string name = std::string(twin) + (bold ? "-Bold.ttf" : "-Regular.ttf");
    // The folders are searched in this order and the first file with the exact name wins; an error
    // ends that folder's walk and the next folder is tried.
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->path().filename() == name) return it->path().string();
    }
    return {};
}

std::shared_ptr<const FontAdvances> load(const std::string& file) {
    FT_Library library = nullptr;
    // An empty name, from a family without a twin or a face not found, returns null without
    // starting FreeType.
    if (file.empty() || FT_Init_FreeType(&library) != 0) return nullptr;
    std::shared_ptr<FontAdvances> advances;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        // Guards the division by units_per_EM below; a face with 0 units gives null.
        if (face->units_per_EM > 0) {
            advances = std::make_shared<FontAdvances>();
            for (int b = 0; b < 256; ++b) {
                const FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(om::codePointOfCp1251(static_cast<unsigned char>(b))));
                // Each byte is first mapped to its Unicode code point, because the face's
                // character map is looked up by code point; a byte without a glyph keeps 0.
                if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
                // FT_LOAD_NO_SCALE leaves the advance in font units, so dividing by units_per_EM
                // gives ems: 1229 units of a 2048-unit em is about 0.6 em.
                advances->Em[std::size_t(b)] = double(face->glyph->advance.x) / face->units_per_EM;
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return advances;
}

}  // namespace

std::shared_ptr<const FontAdvances> fontAdvances(std::string_view Family, bool Bold) {
    static std::mutex mutex;
    // Keyed by family and weight; entries are never removed, so a returned pointer is shared with
    // the cache.
    static std::map<std::pair<std::string, bool>, std::shared_ptr<const FontAdvances>> faces;
    const std::lock_guard lock(mutex);
    auto key = std::make_pair(std::string(Family), Bold);
    auto found = faces.find(key);
    if (found != faces.end()) return found->second;
    auto advances = load(faceFile(key.first, Bold));
    faces.emplace(std::move(key), advances);
    return advances;
}

}  // namespace os
