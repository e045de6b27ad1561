/*
 * Builds the T-2 card editor's layout by handing the shared card pages a profession block to place
 * before the post, one service row for the allowance, and this form's captions, edit names and
 * flags. The profession block is two rows, main and other, each with a kind caption, a profession
 * edit, and an OKPDTR caption pair with its code edit.
 */
#include "CardEditor.h"

#include "personalcard/CardPages.h"
#include "text/cp1251.h"

namespace bena09a {

using om::operator""_cp;
using personalcard::CardCaption;
using personalcard::CardEdit;

namespace {

constexpr int kKind = 64;  // "основная", "другая"
constexpr int kCode = 30, kCodeWhere = 70, kCodeEdit = 70;
// The profession edit takes what is left of kCardValue after the other columns and a further 4 *
// 6, so widening any other column narrows it.
constexpr int kProfession = personalcard::kCardValue - kKind - kCode - kCodeWhere - kCodeEdit - 4 * 6;

// The main and another profession with their OKPDTR codes, above the post;
// "&2. Профессия" focuses the main one past its "основная".
std::vector<fw::EditorRow> profession() {
    fw::EditorControl caption = CardCaption("LabelProfession", "&2. Профессия"_cp);
    caption.Focuses = "EditProfOsn";
    // The second row's empty captions stand in for the section caption and "Код", so its columns
    // line up under the first row's.
    return {
        {caption, CardCaption("LabelProfOsn", "основная"_cp, kKind),
         CardEdit("EditProfOsn", kProfession, "Основная профессия"_cp), CardCaption("LabelKod", "Код"_cp, kCode),
         CardCaption("LabelKodOsn", "по ОКПДТР"_cp, kCodeWhere), CardEdit("EditKodOsn", kCodeEdit, "Код по ОКПДТР"_cp)},
        {CardCaption("LabelProfessionGap", {}), CardCaption("LabelProfDr", "другая"_cp, kKind),
         CardEdit("EditProfDr", kProfession, "Другая профессия"_cp), CardCaption("LabelKodGap", {}, kCode),
         CardCaption("LabelKodDr", "по ОКПДТР"_cp, kCodeWhere), CardEdit("EditKodDr", kCodeEdit, "Код по ОКПДТР"_cp)},
    };
}

}  // namespace

fw::EditorLayout CardEditor() {
    using namespace personalcard;
    // The edit names and ClassRanks here repeat those in CardFields, whose bindings name these
    // edits, so a rename must be made in both.
    return CardPages({
        .BeforePost = profession(),
        .PostCaption = "&3. Должность"_cp,
        .ServiceCaption = "&4. Стаж работы "_cp,
        .Service = {CardServiceRow("ДАЮЩИЙ ПРАВО НА НАДБАВКУ"_cp, "Nad",
                                   {"Стаж, дающий право на подработку (дней)"_cp,
                                    "Стаж, дающий право на подработку (месяцев)"_cp,
                                    "Дающий право на подработку (лет)"_cp})},
        .DegreeCaption = "Послевузовское образование"_cp,
        .DegreeEdit = "EditPoslevuz",
        .DegreeHint = "Послевузовское профессиональное образование"_cp,
        .RankEdit = "EditZvanie",
        .AwardsCaption = "&2. Награды (поощрения), почетные звания"_cp,
        .ClassRanks = false,
        .NotesGrey = false,
        .ButtonsHint = true,
    });
}

}  // namespace bena09a
