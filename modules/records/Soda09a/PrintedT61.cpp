// The printed form T-61 (OKUD 0301052): the personnel part of the note
// with the editor's values as they stand; values bold. The organisation
// and the labour contract's number and date are left blank, for the hand.
// Cell widths are the form's column edges apart.
#include "DismissalNote.h"
#include "RecordFrame/NoteBlocks.h"
#include "document/DocumentHead.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

namespace soda09a {

using namespace fw;
using om::operator""_cp;

namespace {

constexpr PrintAlign kCentre = PrintAlign::Centre;
constexpr PrintVAlign kMiddle = PrintVAlign::Centre;
const PrintParagraph kGap;

// A date of the editor framed, then Then.
PrintText framed(Field Date, std::string Then) {
    return Computed([=](const PrintValues& v) { return FramedDate(v.Value(Date.code())) + Then; });
}

PrintText framed(Field Date) { return framed(Date, " г."_cp); }

// The organisation's line and the labour contract's boxes, all left empty.
PrintTable codeBlock() {
    const int w[] = {7087, 1418, 1134};
    PrintTable box = CodeBox("0301052", {w[0], w[1], w[2]});
    box.Rows.push_back({{TextCell(w[0], "Трудовой договор"_cp, pbNone, PrintAlign::Right), BoxedText(w[1], "номер"_cp),
                         EmptyCell(w[2], pbAll)},
                        0,
                        kMiddle});
    box.Rows.push_back({{EmptyCell(w[0]), BoxedText(w[1], "дата"_cp), EmptyCell(w[2], pbAll)}, 0, kMiddle});
    box.Rows.push_back({{EmptyCell(w[0]), EmptyCell(w[1]), EmptyCell(w[2])}});
    return box;
}

PrintTable fullWidth(PrintText What, const std::string& Caption) {
    return {{{{ValueOnLine(9640, std::move(What))}, 0, kMiddle},
             {{CaptionUnderLine(9640, Caption)}, 0, kMiddle}}};
}

PrintTable termination() {
    return {{{{{9640,
                {{Fixed("Трудовой договор прекращен (работник уволен) ненужное зачеркнуть "_cp)},
                 {framed("ПД"_fld), kBoldUnderlined}}}}}}};
}

PrintTable order() {
    return {{{{TextCell(3179, "приказом (распоряжением) от"_cp),
               ValueOnLine(6464, Computed([](const PrintValues& v) {
                               return FramedDate(v.Value("ДП"_cpv)) + " г.  N "_cp + v.Value("НП"_cpv);
                           }))},
              0,
              kMiddle}}};
}

PrintTable advance() {
    const PrintText used = Computed([](const PrintValues& v) {
        return v.Value("ОЪ"_cpv) == "1" ? "Использованы авансом"_cp : "Не использованы"_cp;
    });
    return {{{{{4870, {{used}}}, ValueOnLine(4763, ValueOf("ВД"_fld))}, 0, kMiddle},
             {{EmptyCell(4870), CaptionUnderLine(4763, "дней отпуска"_cp)}}}};
}

PrintTable period() {
    return {{{{TextCell(2992, "За период работы с"_cp), ValueOnLine(2618, framed("НА"_fld)),
               TextCell(374, "по"_cp, pbNone, kCentre), ValueOnLine(3657, framed("КА"_fld))},
              0,
              kMiddle}}};
}

// Caption, gap, post, gap, signature, gap, name; the captions under the
// lines on two rows. The name's line holds a surname of nineteen letters
// with the initials, the post's "Специалист по кадрам" on two lines; the
// caption takes two lines and the signature what the hand needs.
PrintTable signature() {
    const int w[] = {1950, 150, 2000, 150, 1400, 150, 3837};
    auto under = [&](const std::string& Post, const std::string& Sign, const std::string& Name) {
        return PrintRow{{EmptyCell(w[0]), EmptyCell(w[1]), TextCell(w[2], Post, pbNone, kCentre), EmptyCell(w[3]),
                         TextCell(w[4], Sign, pbNone, kCentre), EmptyCell(w[5]),
                         TextCell(w[6], Name, pbNone, kCentre)}};
    };
    return {{{{TextCell(w[0], "Работник кадровой службы"_cp), EmptyCell(w[1]), ValueOnLine(w[2], ValueOf("КД"_fld)),
               EmptyCell(w[3]), EmptyCell(w[4], pbBottom), EmptyCell(w[5]), ValueOnLine(w[6], ValueOf("КИ"_fld))},
              0,
              kMiddle},
             under("должность"_cp, "личная"_cp, "расшифровка"_cp),
             under({}, "подпись"_cp, "подписи"_cp)}};
}

PrintTable acquainted() { return {{{{EmptyCell(3553), ValueOnLine(6067, framed("ДО"_fld))}}}}; }

}  // namespace

std::string FramedDate(const std::string& DMY) { return QuotedDayDate(DMY, {}, DMY); }

PrintForm PrintedT61() {
    std::vector<PrintBlock> blocks = FormHeader("61");
    const std::vector<PrintBlock> body{
        codeBlock(),
        kGap,
        kGap,
        records::NoteTitle("при прекращении (расторжении)\nтрудового договора с работником (увольнении)"_cp),
        kGap,
        kGap,
        records::NoteEmployee(),
        kGap,
        fullWidth(ValueOf("СП"_fld), "структурное подразделение"_cp),
        kGap,
        fullWidth(Computed([](const PrintValues& v) { return v.Value("ДН"_cpv) + " " + v.Value("РЗ"_cpv); }),
                  "должность (специальность, профессия), разряд, класс (категория) квалификации"_cp),
        kGap,
        kGap,
        termination(),
        fullWidth(ValueOf("ОП"_fld), "основание прекращения (расторжения) трудового договора (увольнения)"_cp),
        kGap,
        order(),
        kGap,
        advance(),
        kGap,
        period(),
        kGap,
        Together(signature()),
        kGap,
        acquainted(),
        kGap,
    };
    return {.Office = {.Info = FormInfo("61", PrintInfo())}, .Blocks = Joined(blocks, body)};
}

}  // namespace soda09a
