/*
 * Defines the card index's list as one shared journal. It starts with the framework's person
 * columns, then adds the document, code, two name-variant mark and filler columns, each reading
 * card fields and turning them into row text. The journal is built on first request. The list gets
 * its card job from TGardRob and its editor from TFormGardCard. VariantPicture draws the mark that
 * the variant columns show.
 */
#include "CardJournal.h"

#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/GardRob.h"
#include "journal/CardPersonColumns.h"
#include "lists/ColumnPresets.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// The identity document as series and number.
fw::GardColumn documentColumn() {
    return fw::FieldsColumn(fw::ColumnText("Документ"_cp, 20, "45 06 123456"), {"ФМс"_fld.text(), "ФМн"_fld.text()},
                            [](std::span<const std::string_view> First) {
                                // Series and number joined by a space; the outer trim drops that
                                // space when one part is empty, so an empty series and "123456"
                                // give "123456".
                                return om::StrTrim(om::StrTrim(First[0]) + " " + std::string(First[1]));
                            });
}

// "1" when any of the variant's three names is filled in; shown as a mark.
fw::GardColumn variantColumn(const std::string& Caption, std::initializer_list<fw::Field> Codes) {
    return fw::FieldsColumn(
        fw::ColumnFitted(Caption, Caption), std::vector<std::string>(Codes.begin(), Codes.end()),
        [](std::span<const std::string_view> First) {
            // One non-blank value among the three fields marks the row; three blank names leave
            // the text empty, and the last function then gives -1, no picture.
            for (std::string_view value : First)
                if (!om::StrTrim(value).empty()) return std::string("1");
            return std::string();
        },
        [](const std::string&) { return std::string(); },
        [](const std::string& Stored) { return Stored.empty() ? -1 : kVariantIcon; });
}

// After the person's columns: the document, the code and the name variants,
// looked up, not sorted by.
fw::GardJournal journalMake() {
    fw::GardJournal journal;
    journal.Columns = fw::CardPersonColumns();
    for (fw::GardColumn& column :
         std::vector{documentColumn(), fw::CardCodeColumn(),
                     variantColumn("! ФИО для ФНС"_cp, {"ФФф"_fld, "ФИф"_fld, "ФОф"_fld}),
                     variantColumn("! ФИО для ПФР"_cp, {"ФФп"_fld, "ФИп"_fld, "ФОп"_fld}), fw::FillerColumn()})
        journal.Columns.push_back(std::move(column));
    journal.NameColumn = kColumnSurname;
    journal.RobNew = [] { return std::unique_ptr<fw::TGardRob>(std::make_unique<TGardRob>()); };
    journal.CardFormNew = [](ui::Component* Owner) -> fw::TFormGardRob* { return new TFormGardCard(Owner); };
    return journal;
}

}  // namespace

ui::Bitmap VariantPicture() {
    constexpr int kSize = 16;
    std::vector<ui::Color> pixels(kSize * kSize, ui::clOlive);
    const ui::Color green = ui::rgb(0, 160, 0);
    // Rows 3 to 12 of columns 7 and 8 make the upright, and columns 3 to 12 of rows 7 and 8 make
    // the bar, so each stroke is two pixels wide and ten long, crossing at the centre.
    for (int i = 3; i < kSize - 3; ++i)
        for (int w = 7; w <= 8; ++w) {
            pixels[std::size_t(i * kSize + w)] = green;  // the upright
            pixels[std::size_t(w * kSize + i)] = green;  // the bar
        }
    return ui::Bitmap::fromPixels(kSize, kSize, std::move(pixels));
}

const fw::GardJournal& CardJournal() {
    // Built on the first call only; every caller then shares this one journal.
    static const fw::GardJournal journal = journalMake();
    return journal;
}

}  // namespace rost16a
