/*
 * Maps document records to and from a TFormDocument editor. A new item record gets the journal's
 * employee and that employee's card data, and loading goes through the editor's Load. Saving takes
 * the controls into the editor first, then logs a line, then fills the record.
 */
#include "DocumentRob.h"

#include "CardPick.h"
#include "FormDocument.h"
#include "files/OmFile.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// The employee's fields a new document starts with, after ФК.
constexpr std::pair<std::string_view, CardDatum> kEmployeeFields[] = {{"ФН"_cpv, CardDatum::TabNumber},
                                                                     {"ФФ"_cpv, CardDatum::Surname},
                                                                     {"ФИ"_cpv, CardDatum::Name},
                                                                     {"ФО"_cpv, CardDatum::Patronymic}};

// Each part is read through editor.Value, as the editor shows it. With Dated and Employee the line
// is "- Сохранение " noun ": " number " от " date " для (" personnel number ") " surname name
// patronymic; without Dated, the "(" follows the colon directly.
std::string saveLine(const TFormDocument& editor, const SaveLogLine& line, const std::string& itemNoun) {
    auto v = [&](std::string_view field) { return editor.Value(field); };
    std::string text = "- Сохранение "_cp + (line.Noun.empty() ? itemNoun : line.Noun) + ": ";
    if (line.Dated) text += v(kDocNumberField) + " от "_cp + v(line.Date) + (line.Employee ? " для "_cp : "");
    if (line.Employee)
        text += "(" + v(kTabNumberField) + ") " + v("ФФ"_cpv) + " " + v("ФИ"_cpv) + " " + v("ФО"_cpv);
    return text;
}

}  // namespace

void TDocumentRob::RecordPrepare(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    TGardRob::RecordPrepare(Job, Kind, Base, Form, Auto);
    // Only item records in a journal filtered to one employee get more; other kinds keep just the
    // base class's preparation.
    if (Kind != kItemKind || EmployeeG.empty()) return;
    Base.PropAdd(kEmployeeField, EmployeeG);
    const TDllRost16a* cardIndex = CardIndex();
    // Without a card index the four fields are still added, empty.
    for (const auto& [field, datum] : kEmployeeFields)
        Base.PropAdd(field, cardIndex ? CardDatumOf(*cardIndex, EmployeeG, datum) : std::string());
}

void TDocumentRob::CardLoad(TFormGardRob& Editor, om::TOmBase& Base) {
    if (auto* editor = dynamic_cast<TFormDocument*>(&Editor)) editor->Load(Base);
}

void TDocumentRob::CardFill(TFormGardRob& Editor, om::TOmBase& Base, bool) {
    auto* editor = dynamic_cast<TFormDocument*>(&Editor);
    if (!editor || !editor->Module()) return;
    // Take comes first so that both the log line and Fill see what the controls hold now.
    editor->Take();
    const std::string noun = GardUse() ? GardUse()->ItemWord(0, 1) : std::string();
    om::LogWrite(0, saveLine(*editor, editor->Module()->SaveLog, noun));
    editor->Fill(Base);
}

}  // namespace fw
