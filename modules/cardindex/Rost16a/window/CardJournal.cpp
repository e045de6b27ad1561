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
    const std::string series = "ФМс"_fld.text(), number = "ФМн"_fld.text();
    return {fw::ColumnText("Документ"_cp, 20),
            [series, number](om::TOmBase& Base) {
                return om::StrTrim(om::StrTrim(Base.ValueGet(series, "")) + " " + Base.ValueGet(number, ""));
            },
            nullptr,
            {series, number}};
}

// "1" when any of the variant's three names is filled in; shown as a mark.
fw::GardColumn variantColumn(const std::string& Caption, std::initializer_list<fw::Field> Codes) {
    const std::vector<std::string> fields(Codes.begin(), Codes.end());
    return {fw::ColumnFitted(Caption, Caption),
            [fields](om::TOmBase& Base) {
                for (const std::string& field : fields)
                    if (!om::StrTrim(Base.ValueGet(field, "")).empty()) return std::string("1");
                return std::string();
            },
            [](const std::string&) { return std::string(); },
            fields,
            [](const std::string& Stored) { return Stored.empty() ? -1 : kVariantIcon; }};
}

// After the person's columns: the document, the code and the name variants,
// looked up, not sorted by.
fw::GardJournal journalMake() {
    fw::GardJournal journal;
    journal.Columns = fw::CardPersonColumns();
    for (fw::GardColumn& column :
         std::vector{documentColumn(), fw::FieldColumn(fw::ColumnFitted("Код"_cp, " 000000000 "), "К"_fld),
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
    for (int i = 3; i < kSize - 3; ++i)
        for (int w = 7; w <= 8; ++w) {
            pixels[std::size_t(i * kSize + w)] = green;  // the upright
            pixels[std::size_t(w * kSize + i)] = green;  // the bar
        }
    return ui::Bitmap::fromPixels(kSize, kSize, std::move(pixels));
}

const fw::GardJournal& CardJournal() {
    static const fw::GardJournal journal = journalMake();
    return journal;
}

}  // namespace rost16a
