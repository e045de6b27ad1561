// The worker's identity document on the editor's third sheet: its kind
// from the reference book of identity documents, and the lengths of its
// series and number.
#include "Contract.h"

#include "cards/CardInfo.h"
#include "cards/YearBook.h"
#include "document/FormDocument.h"
#include "journal/GardVar.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace pado09a {

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;

namespace {

constexpr std::string_view kKindField = "ФМ"_cpv;

// The book as the instance has it: its reference-book module only while
// the journal window runs.
YearBook bookOf(const TFormDocument& Editor) {
    const TGardVarItem* item = Editor.Schema ? GardVarItemGet(Editor.Schema->InstanceId) : nullptr;
    if (!item) return {nullptr, {}, 0};
    const TDllXano10a* books = item->Xano10a && item->Xano10a->IsLoaded() ? item->Xano10a.get() : nullptr;
    return {books, item->SystemFolder + "DocumFNS.OmB", item->Year};
}

std::string editText(const TFormDocument& Editor, const char* Name) {
    const auto* edit = dynamic_cast<const ui::CustomEdit*>(Editor.findComponent(Name));
    return edit ? edit->text() : std::string();
}

}  // namespace

void DocKindShow(TFormDocument& Editor) {
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(Editor.findComponent("EditDoc")))
        edit->setText(bookOf(Editor).CodeText(om::StrTrim(Editor.Kept(kKindField))));
}

void DocKindPick(TFormDocument& Editor) {
    std::string code = om::StrTrim(Editor.Kept(kKindField));
    if (!bookOf(Editor).CodePick({}, code, "- Документ выбран. Код "_cpv)) return;
    Editor.KeptSet(kKindField, code);
    DocKindShow(Editor);
    if (auto* series = dynamic_cast<ui::WinControl*>(Editor.findComponent("EditDocSer"))) series->setFocus();
}

void DocNumInfoShow(TFormDocument& Editor) {
    if (auto* label = dynamic_cast<ui::Label*>(Editor.findComponent("LabelDocNumInfo")))
        label->setCaption(DocNumInfoText(editText(Editor, "EditDocSer"), editText(Editor, "EditDocNum")));
}

}  // namespace pado09a
