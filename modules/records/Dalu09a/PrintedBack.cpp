// The back side of the travel certificate: the marks of departure and
// arrival, four stages of the trip alike, written by hand; no values.
#include "Certificate.h"
#include "document/DocumentHead.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

namespace dalu09a {

using namespace fw;
using om::operator""_cp;

namespace {

// Sizes are in half-points, so 16 prints the back in 8-point text, which the RTF shows as \fs16.
constexpr PrintFont kText{.Size = 16};
constexpr PrintFont kTextBold{.Bold = true, .Size = 16};

// The defaults give a borderless, centred, plain 8-point cell, so most cells of the back name only
// their width.
PrintCell cell(int Width, const std::string& Text = {}, unsigned Borders = pbNone,
               PrintAlign Align = PrintAlign::Centre, PrintFont Font = kText) {
    return TextCell(Width, Text, Borders, Align, Font);
}

// One stage: where he left and arrived, the dates, who marked it and the
// stamps.
std::vector<PrintRow> stage() {
    // n merges columns of w into one wider line per half. 1740 + 187 + 2460 = 4387 and 1755 + 187
    // + 2414 = 4356, with the 1021 gap between them. Both sets sum to 9764, so the halves line up.
    const int w[] = {1740, 187, 2460, 1021, 1755, 187, 2414};
    const int n[] = {4387, 1021, 4356};
    const PrintAlign left = PrintAlign::Left;
    // Cells with a bottom border are the lines filled in by hand; the captions in the row below
    // each stand beneath them.
    return {
        {{cell(w[0], "Выбыл из"_cp, pbNone, left, kTextBold), cell(w[1]), cell(w[2], {}, pbBottom), cell(w[3]),
          cell(w[4], "Прибыл в"_cp, pbNone, left, kTextBold), cell(w[5]), cell(w[6], {}, pbBottom)}},
        {{cell(w[0]), cell(w[1]), cell(w[2], "\"___\" ______________ 20___ г."_cp), cell(w[3]), cell(w[4]),
          cell(w[5]), cell(w[6], "\"___\"______________ 20___ г."_cp)}},
        {{cell(w[0], {}, pbBottom), cell(w[1]), cell(w[2], {}, pbBottom), cell(w[3]), cell(w[4], {}, pbBottom),
          cell(w[5]), cell(w[6], {}, pbBottom)}},
        {{cell(w[0], "должность"_cp), cell(w[1]), cell(w[2], "личная подпись"_cp), cell(w[3]),
          cell(w[4], "должность"_cp), cell(w[5]), cell(w[6], "личная подпись"_cp)}},
        {{cell(n[0], {}, pbBottom), cell(n[1]), cell(n[2], {}, pbBottom)}},
        {{cell(n[0], "расшифровка подписи"_cp), cell(n[1]), cell(n[2], "расшифровка подписи"_cp)}},
        {{cell(n[0], "М. П."_cp, pbNone, left), cell(n[1]), cell(n[2], "М. П."_cp, pbNone, left)}},
    };
}

}  // namespace

PrintForm BackSide() {
    std::vector<PrintRow> rows{{{cell(9752,
                                      "Отметки о выбытии в командировку, прибытии в пункты назначения, выбытии их "
                                      "них и прибытии на место постоянной работы:"_cp,
                                      pbNone, PrintAlign::Justified)}}};
    // Each pass appends a fresh copy of the seven rows, giving 1 + 4 × 7 = 29 rows. Nothing here
    // reads the editor, so every certificate prints the same back.
    for (int i = 0; i < 4; ++i) rows = Joined(rows, stage());
    return {.Office = {.Info = FormInfo("10", {})}, .Blocks = {PrintTable{std::move(rows)}}};
}

}  // namespace dalu09a
