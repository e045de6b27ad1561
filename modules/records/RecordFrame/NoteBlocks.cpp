/*
 * Builds the two shared note blocks as print tables whose cells carry explicit twip widths; each
 * call returns a fresh table, and NoteEmployee's name cell comes from the local namesOnLine
 * helper.
 */
#include "NoteBlocks.h"

#include "text/cp1251.h"

namespace records {

using namespace fw;
using om::operator""_cp;

namespace {

constexpr PrintAlign kCentre = PrintAlign::Centre;

PrintCell namesOnLine(int Width) {
    return {Width,
            {{ValueOf("ФФ"_fld), kBold},
             {Fixed(" "), kBold},
             {ValueOf("ФИ"_fld), kBold},
             {Fixed(" "), kBold},
             {ValueOf("ФО"_fld), kBold}},
            pbBottom,
            kCentre};
}

}  // namespace

PrintTable NoteTitle(const std::string& Subtitle) {
    // These are widths, not edges: 2551+2552 = 5103, then +1418 = 6521, +1418 = 7939, +1701 =
    // 9640.
    const int w[] = {2551, 2552, 1418, 1418, 1701};
    return {{{{EmptyCell(w[0]), EmptyCell(w[1]), BoxedText(w[2], "Номер документа"_cp),
               BoxedText(w[3], "Дата составления"_cp), EmptyCell(w[4])}},
             {{EmptyCell(w[0]), TextCell(w[1], "ЗАПИСКА-РАСЧЕТ"_cp, pbNone, kCentre, kBold), BoxedValue(w[2], "МН"_fld),
               BoxedValue(w[3], "МД"_fld), EmptyCell(w[4])}},
             {{TextCell(7939, Subtitle, pbNone, kCentre, kBold), EmptyCell(1701)}}}};
}

PrintTable NoteEmployee() {
    // The 7939 equals NoteTitle's first four widths, so the names line spans the same width as the
    // subtitle above it.
    const int w[] = {7939, 1701};
    return {{{{EmptyCell(w[0]), BoxedText(w[1], "Табельный номер"_cp)}},
             {{namesOnLine(w[0]), BoxedValue(w[1], "ФН"_fld)}},
             {{CaptionUnderLine(w[0], "фамилия, имя, отчество"_cp), EmptyCell(w[1])}}}};
}

}  // namespace records
