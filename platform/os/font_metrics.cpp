#include "os/font_metrics.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "text/cp1251.h"

namespace os {

double FontAdvances::Width(std::string_view Text, double Size) const {
    double sum = 0;
    for (char c : Text) sum += Em[static_cast<unsigned char>(c)];
    return sum * Size;
}

namespace {

// The file of the face the font configuration matches to Family, as a word
// processor asks for it; empty when none.
std::string matchedFile(const std::string& family, bool bold) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

std::shared_ptr<const FontAdvances> load(const std::string& file) {
    FT_Library library = nullptr;
    if (file.empty() || FT_Init_FreeType(&library) != 0) return nullptr;
    std::shared_ptr<FontAdvances> advances;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        if (face->units_per_EM > 0) {
            advances = std::make_shared<FontAdvances>();
            for (int b = 0; b < 256; ++b) {
                const FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(om::codePointOfCp1251(static_cast<unsigned char>(b))));
                if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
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
    static std::map<std::pair<std::string, bool>, std::shared_ptr<const FontAdvances>> faces;
    const std::lock_guard lock(mutex);
    auto key = std::make_pair(std::string(Family), Bold);
    auto found = faces.find(key);
    if (found != faces.end()) return found->second;
    auto advances = load(matchedFile(key.first, Bold));
    faces.emplace(std::move(key), advances);
    return advances;
}

}  // namespace os
