/*
 * Builds the part of a personal card's document description that both forms share, and the editor
 * behaviour it carries. After a card loads, CardDisplaysShow fills the read-only displays from the
 * card's kept values: reference-book texts, country names from the instance's address module, two
 * address lines, and the info notes. CardInfoChanges reruns the notes whenever their edits change,
 * and CardExits sets the sex from the patronymic when focus leaves EditName2. Controls are found
 * by name and type, so a control that is missing or has another type skips its step.
 * PersonalCardDocument merges a form's own parts with these hooks.
 */
#include "CardEditor.h"

#include <array>

#include "CardVariant.h"

#include "cards/CardInfo.h"
#include "cards/YearBook.h"
#include "journal/GardVar.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace personalcard {

using fw::operator""_fld;
using om::operator""_cp;

namespace {

using AddressFields = std::array<fw::Field, fw::afCount>;

// Each array holds afCount codes in the same order as the fw::TAddress parts. addressOf copies
// Fields[i] into parts[i], so moving an entry moves its value into another address part.
constexpr AddressFields kRussianAddress = {
    "РС"_fld, "РСН"_fld, "РИ"_fld, "РР"_fld, "РРН"_fld, "РРС"_fld, "РЙ"_fld, "РЙН"_fld, "РЙС"_fld, "РГ"_fld, "РГН"_fld,
    "РГС"_fld, "РП"_fld, "РПН"_fld, "РПС"_fld, "РУ"_fld, "РУН"_fld, "РУС"_fld, "РД"_fld, "РО"_fld, "РК"_fld};
constexpr AddressFields kActualAddress = {
    "ПРС"_fld, "ПРСН"_fld, "ПРИ"_fld, "ПРР"_fld, "ПРРН"_fld, "ПРРС"_fld, "ПРЙ"_fld, "ПРЙН"_fld, "ПРЙС"_fld,
    "ПРГ"_fld, "ПРГН"_fld, "ПРГС"_fld, "ПРП"_fld, "ПРПН"_fld, "ПРПС"_fld, "ПРУ"_fld, "ПРУН"_fld, "ПРУС"_fld,
    "ПРД"_fld, "ПРО"_fld, "ПРК"_fld};

// The dynamic_cast returns null both for a name the form lacks and for a control of another type.
// Every caller checks for null, which is what lets one form go without a control.
template <class T = ui::CustomEdit>
T* named(const fw::TFormDocument& Editor, const char* Name) {
    return dynamic_cast<T*>(Editor.findComponent(Name));
}

void textSet(const fw::TFormDocument& Editor, const char* Edit, const std::string& Text) {
    if (auto* edit = named(Editor, Edit)) edit->setText(Text);
}

void captionSet(const fw::TFormDocument& Editor, const char* Label, const std::string& Caption) {
    if (auto* label = named<ui::Label>(Editor, Label)) label->setCaption(Caption);
}

// A missing edit reads as the empty string, so its note is computed for an empty value.
std::string textOf(const fw::TFormDocument& Editor, const char* Edit) {
    const auto* edit = named(Editor, Edit);
    return edit ? edit->text() : std::string();
}

// The instance the editor works for, with its reference books and address
// module while the card list runs; none for an editor opened alone.
const fw::TGardVarItem* instanceOf(const fw::TFormDocument& Editor) {
    // The schema's instance id wins over the editor's own when the editor has a schema.
    return fw::GardVarItemGet(Editor.Schema ? Editor.Schema->InstanceId : Editor.InstanceId);
}

std::string bookText(const fw::TFormDocument& Editor, const char* Book, fw::Field Code) {
    const fw::TGardVarItem* item = instanceOf(Editor);
    // With no instance, the book gets a null handle, an empty path and year 0. The kept code is
    // trimmed before it is looked up.
    const fw::YearBook book{item ? item->Xano10a.get() : nullptr, item ? item->SystemFolder + Book : std::string(),
                            item ? item->Year : 0};
    return book.CodeText(om::StrTrim(Editor.Kept(Code.text())));
}

std::string countryName(const fw::TFormDocument& Editor, fw::Field Code) {
    const fw::TGardVarItem* item = instanceOf(Editor);
    const std::string code = om::StrTrim(Editor.Kept(Code.text()));
    // No code names no country: the address module is not asked (it would
    // open its country table for nothing).
    if (code.empty()) return {};
    // Gives an empty name when there is no instance or the instance has no address module.
    return item && item->Yepo08a ? item->Yepo08a->CountryNameOfKod(code, "") : std::string();
}

std::string addressOf(const fw::TFormDocument& Editor, const AddressFields& Fields) {
    fw::TAddress parts;
    for (std::size_t i = 0; i < Fields.size(); ++i) parts[i] = Editor.Kept(Fields[i].text());
    return fw::AddressLine(parts);
}

void innInfo(fw::TFormDocument& Editor) { captionSet(Editor, "LabelINNInfo", fw::InnInfoText(textOf(Editor, "EditINN"))); }

void pfnInfo(fw::TFormDocument& Editor) {
    captionSet(Editor, "LabelPFNInfo", fw::SnilsInfoText(textOf(Editor, "EditPFN")));
}

void docNumInfo(fw::TFormDocument& Editor) {
    captionSet(Editor, "LabelDocNumInfo", fw::DocNumInfoText(textOf(Editor, "EditDocSer"), textOf(Editor, "EditDocNum")));
}

}  // namespace

void CardDisplaysShow(fw::TFormDocument& Editor) {
    innInfo(Editor);
    pfnInfo(Editor);
    docNumInfo(Editor);
    textSet(Editor, "EditDoc", bookText(Editor, "DocumFNS.OmB", "ФМ"_fld));
    textSet(Editor, "EditSpecialPFCategory", bookText(Editor, "Category.OmB", "ПКат"_fld));
    textSet(Editor, "EditCitizen", countryName(Editor, "ФГ"_fld));
    textSet(Editor, "EditAOtherCountry", countryName(Editor, "ЖС"_fld));
    // Clearing the country is the card index's: the button only shows that there is one.
    if (auto* clear = named<ui::Control>(Editor, "BitBtnAOtherCountryClear"))
        clear->setEnabled(om::StrToIntLead(Editor.Kept("ЖС"_fld.text())) != 0);
    textSet(Editor, "EditARus", addressOf(Editor, kRussianAddress));
    textSet(Editor, "EditSpecialPFARus", addressOf(Editor, kActualAddress));
}

std::vector<fw::EditorChange> CardInfoChanges() {
    // docNumInfo is registered for both edits because its note reads the series and the number
    // together.
    return {{"EditINN", innInfo}, {"EditPFN", pfnInfo}, {"EditDocSer", docNumInfo}, {"EditDocNum", docNumInfo}};
}

std::vector<fw::EditorExit> CardExits() {
    return {{"EditName2", [](fw::TFormDocument& Editor) {
                 auto* patronymic = named<ui::Edit>(Editor, "EditName2");
                 auto* sex = named<ui::ComboBox>(Editor, "ComboBoxSex");
                 // Both controls are needed; if either is missing, leaving the edit does nothing.
                 if (patronymic && sex) fw::PatronymicExit(*patronymic, *sex);
             }}};
}

fw::CardPick OfficerPick(bool MissingShown) {
    return {.Button = "ButtonKadr",
            .Ref = "КР"_fld,
            .Fills = {{fw::CardDatum::FullName, "EditKadrFIO"}, {fw::CardDatum::Job, "EditKadrJob"}},
            .Raised = true,
            .MissingShown = MissingShown};
}

void CardActivate(fw::TFormDocument& Editor) {
    if (auto* number = named<ui::WinControl>(Editor, "EditNumber")) number->setFocus();
}

// Parts is taken by value, so its vectors and layout are moved into the module rather than copied.
fw::DocumentModule PersonalCardDocument(PersonalCardParts Parts) {
    return {
        .Name = Parts.Name,
        .Version = Parts.Version,
        .FilePrefix = Parts.FilePrefix,
        .Base = fw::DocumentBase::Cards,
        .Columns = std::move(Parts.Columns),
        .NameColumn = kCardNameColumn,
        .Editor = std::move(Parts.Editor),
        .Bindings = std::move(Parts.Bindings),
        .Picks = {OfficerPick(Parts.OfficerMissingShown)},
        .Changes = CardInfoChanges(),
        .Exits = CardExits(),
        .Tables = std::move(Parts.Tables),
        .Print = std::move(Parts.Print),
        .OnLoad = [](fw::TFormDocument& Editor, om::TOmBase&) { CardDisplaysShow(Editor); },
        .OnActivate = CardActivate,
        .SaveLog = {.Noun = "карточки"_cp, .Employee = true, .Dated = false},
    };
}

}  // namespace personalcard
