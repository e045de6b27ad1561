#include "DocumentRob.h"

#include "FormDocument.h"
#include "files/OmFile.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

void TDocumentRob::CardLoad(TFormGardRob& Editor, om::TOmBase& Base) {
    if (auto* editor = dynamic_cast<TFormDocument*>(&Editor)) editor->Load(Base);
}

void TDocumentRob::CardFill(TFormGardRob& Editor, om::TOmBase& Base, bool) {
    auto* editor = dynamic_cast<TFormDocument*>(&Editor);
    if (!editor) return;
    editor->Take();
    auto v = [&](std::string_view field) { return editor->Value(field); };
    const std::string noun = GardUse() ? GardUse()->ItemWord(0, 1) : std::string();
    om::LogWrite(0, "- Сохранение "_cp + noun + ": " + v(kDocNumberField) + " от "_cp + v(kDocDateField) + " для ("_cp +
                        v(kTabNumberField) + ") " + v("ФФ"_cpv) + " " + v("ФИ"_cpv) + " " + v("ФО"_cpv));
    editor->Fill(Base);
}

}  // namespace fw
