/*
 * The import's automatic add: TCardFill reads one Rostum.dbf row by field name and writes each
 * value into the hidden card editor through the binding whose code matches the card field. run
 * fills the card in a fixed order: person, registered address, invalidity, phone and category,
 * actual address, birthplace, the service periods read from Period.dbf, job and taxation. A value
 * goes in either as the editor holds it (set) or first converted to the card's stored form
 * (stored). DataShow runs last so the editor shows every filled value.
 */
#include "CardFill.h"

#include <algorithm>

#include "AddressFill.h"
#include "CardPeriods.h"
#include "OldLog.h"
#include "Rost16a/CardRecord.h"
#include "Rost16a/editor/FormGardCard.h"
#include "document/FieldBinding.h"
#include "oldpackage/OldFields.h"
#include "oldpackage/OldPackageFolder.h"
#include "oldpackage/OldTables.h"
#include "oldpackage/OldValues.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace oldbases {

using om::operator""_cp;

namespace {

// Holds references only, so the bases, the row and the card must outlive it; OldCardFill builds
// one per card.
class TCardFill {
public:
    TCardFill(const TOldBases& bases, const om::TOzBase& row, rost16a::TFormGardCard& card)
        : bases_(bases), row_(row), card_(card) {}

    // The order carries data: ЖС copies ФГ, which person sets earlier. Each address dialog opens
    // only after its parts are filled, so the user checks resolved values.
    void run(bool addressCheck) {
        person();
        address("Р"_cp, "");
        if (addressCheck) card_.AddressEdit();
        invalidity();
        set("ПТел"_cp, in("TEL"));
        set("ПКат"_cp, OldBookFind(bases_.Books.CategoryCode, in("CATEGORY")));
        actualAddress(addressCheck);
        set("ПМСН"_cp, in("BORNCOUNTR"));
        set("ПМРН"_cp, in("BORNREGION"));
        set("ПМЙН"_cp, in("BORNDIST"));
        set("ПМПН"_cp, in("BORNCITY").empty() ? in("BORNTOWNN") : in("BORNCITY"));
        periods();
        set("ДН"_cp, in("JOB"));
        date("ДД"_cp, "JOBDATE");
        // NL is turned into the card's taxation value, then into the combo box's stored number by
        // stored.
        stored("ЫВУ"_cp, fw::TaxationOfOld(in("NL")));
        card_.DataShow();
    }

private:
    // The named field of the current row; every read goes through here.
    std::string in(std::string_view field) const { return row_.ValueGetByName(field); }

    // Precondition: the code is one of rost16a::CardBindings(), because the search result is
    // dereferenced as found.
    static const fw::FieldBinding& binding(const std::string& code) {
        const auto& all = rost16a::CardBindings();
        return *std::find_if(all.begin(), all.end(), [&](const fw::FieldBinding& b) { return b.Code.code() == code; });
    }
    // The value as the editor holds it (an edit's text, a kept code).
    void set(const std::string& code, const std::string& value) { card_.Data.Editor.Set(binding(code), value); }
    // Reads back what set wrote; used for the citizenship copy and the empty test of the actual
    // address.
    std::string get(const std::string& code) const { return card_.Data.Editor.Of(binding(code)); }
    // The value as the card stores it (a combo box's number).
    void stored(const std::string& code, const std::string& value) {
        set(code, fw::BindingValueOf(binding(code), value));
    }
    // Converts the package's date text into the form the card editor shows.
    void date(const std::string& code, std::string_view field) { set(code, fw::DateShownOfOld(in(field))); }

    void person() {
        const std::string number = in("CODE");
        set("ФН"_cp, number);
        card_.Data.AtLoad["ФН"_cp] = number;  // filled with its own number: the save renumbers nothing
        set("ФФ"_cp, in("SURNAME"));
        set("ФИ"_cp, in("NAME"));
        set("ФО"_cp, in("NAME2"));
        OldLog("- Автодобавление карточки: ("_cp + number + ") " + in("SURNAME") + " " + in("NAME") + " " +
               in("NAME2"));
        // SEX is converted to the card's sex value, then to the combo box's stored number.
        stored("ФП"_cp, fw::SexOfOld(in("SEX")));
        set("ФИНН"_cp, in("INN"));
        set("ФПФН"_cp, in("RSN"));
        date("ФДр"_cp, "BORNDATE");
        set("ФМ"_cp, OldBookFind(bases_.Books.DocumentCode, in("DOCUM")));
        set("ФМс"_cp, in("DOCSER"));
        set("ФМн"_cp, in("DOCNUM"));
        date("ФМд"_cp, "DOCDATE");
        set("ФМв"_cp, in("DOCGIVE"));
        // Kept because ЖС depends on it: for status "2" ЖС takes the citizenship code just set in
        // ФГ, otherwise it is emptied.
        const std::string status = fw::StatusOfOld(in("STATUS"));
        stored("ФС"_cp, status);
        set("ФСм"_cp, in("STATUSDOC"));
        set("ФГ"_cp, OldBookFind(bases_.Books.CountryCode, in("CITIZEN")));
        set("ЖС"_cp, status == "2" ? get("ФГ"_cp) : std::string());
        set("ЖА"_cp, "");
    }

    // The package's address fields have the prefix F for the actual address.
    void address(const std::string& prefix, const std::string& f) {
        // Brace order follows TOldAddress's members. With F = "F" the actual address reads e.g.
        // "FCOUNTRY"; with F empty it reads "COUNTRY".
        const TOldAddress a{in(f + "COUNTRY"), in(f + "POSTIND"),  in(f + "REGION"),  in(f + "DISTRICT"),
                            in(f + "CITY"),    in(f + "TOWNN"),    in(f + "TOWNC"),   in(f + "STREETN"),
                            in(f + "STREETC"), in(f + "HOUSE"),    in(f + "BUILDING"), in(f + "FLAT")};
        // Each resolved suffix joins the card prefix: "Р" with "СН" gives "РСН", "ПР" with "И"
        // gives "ПРИ".
        for (const auto& [suffix, value] : AddressResolve(bases_, a)) set(prefix + suffix, value);
    }

    void actualAddress(bool addressCheck) {
        address("ПР"_cp, "F");
        // The twelve actual-address parts taken from the package's names, kinds, house and flat,
        // not the resolved codes. When all twelve are empty the card's actual address is cleared
        // by its clear button handler; otherwise its dialog opens only with addressCheck.
        static const std::array<std::string, 12> kTyped = {"ПРСН"_cp, "ПРИ"_cp, "ПРРН"_cp, "ПРЙН"_cp,
                                                            "ПРГН"_cp, "ПРПН"_cp, "ПРПС"_cp, "ПРУН"_cp,
                                                            "ПРУС"_cp, "ПРД"_cp,  "ПРО"_cp,  "ПРК"_cp};
        if (std::all_of(kTyped.begin(), kTyped.end(), [&](const std::string& code) { return get(code).empty(); }))
            card_.BitBtnSpecialPFARusClearClick();
        else if (addressCheck)
            card_.ActualAddressEdit();
    }

    void invalidity() {
        set("ИН"_cp, in("MS_NOM"));
        set("ИГ"_cp, in("MS_GRUP"));
        date("ИД"_cp, "MS_DATE");
        // MS_SROC is split into a start and an end of the invalidity term.
        const fw::TInvalidTerm term = fw::InvalidTermOfOld(in("MS_SROC"));
        set("ИДН"_cp, term.Start);
        set("ИДК"_cp, term.End);
    }

    // The employee's live periods in file order, as the card stores them.
    void periods() {
        std::vector<fw::Line> lines;
        const std::string number = in("CODE");
        // Only live records whose key field equals the row's CODE are taken. The walk stops at the
        // first record that cannot be reached.
        fw::OldTableRun(bases_.Folder + std::string(fw::kPeriodDbf), [&](om::TOzBase& periods) {
            for (int n = 1; n <= periods.RecordCount && periods.RecordGo(n); ++n)
                if (periods.RecordRead() && fw::OldRecordLive(periods) &&
                    periods.ValueGetByName(fw::kOldKeyField) == number)
                    lines.push_back(period(periods));
            return true;
        });
        // Replaces the card's whole service list, so a card that has no periods ends with an empty
        // list.
        card_.Data.Editor.Lines[std::string(rost16a::kServiceList)] = std::move(lines);
    }

    // One cell for each column of the card's service table, in column order. A column with no
    // Period.dbf field gets empty text, so the cells stay aligned with the columns.
    static fw::Line period(const om::TOzBase& record) {
        fw::Line line;
        for (const fw::LineColumn& column : CardServiceTable().Columns) {
            const fw::TOldField* field = PeriodFieldOf(column);
            line.push_back(field ? periodValue(*field, record) : std::string());
        }
        return line;
    }

    static std::string periodValue(const fw::TOldField& field, const om::TOzBase& record) {
        const std::string v = record.ValueGetByName(field.Name);
        // The field's Read kind picks the conversion; any kind not listed here returns the raw
        // text.
        switch (field.Read) {
            case fw::OldRead::Same: return v;
            case fw::OldRead::PeriodDate: return fw::PeriodDateOfOld(v);
            case fw::OldRead::Count: return fw::PeriodCountOfOld(v);
            case fw::OldRead::Rate: return fw::PeriodRateOfOld(v);
        }
        return v;
    }

    const TOldBases& bases_;
    const om::TOzBase& row_;
    rost16a::TFormGardCard& card_;
};

}  // namespace

// The fill never fails as a whole; look-ups that find nothing leave their fields as the look-up
// returned them.
void OldCardFill(const TOldBases& Bases, const om::TOzBase& Row, rost16a::TFormGardCard& Card, bool AddressCheck) {
    TCardFill(Bases, Row, Card).run(AddressCheck);
}

}  // namespace oldbases
