/*
 * Runs the protocol of an import. The base window calls Run, which here is ImportRun. ImportRun
 * walks Chosen in order: for each number it re-reads Rostum.dbf, writes a protocol line and lets
 * Rob add a card from that record through an unshown editor. ProgressReset sizes the gauge to the
 * number count. Rob->Row points at the record only while its add is running.
 */
#include "FormGardImp.h"

#include "DRsmView.h"
#include "OldBases/OldGardRob.h"
#include "Rost16a/editor/FormGardCard.h"
#include "journal/GardUse.h"
#include "oldpackage/OldPackageFolder.h"
#include "oldpackage/OldValues.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost07a {

using om::operator""_cp;

namespace {

// The tax status as the record holds it, read by the package's rule.
std::string statusWord(const om::TOzBase& Row) {
    // Anything the package's rule does not turn into "1" counts as non-resident.
    return fw::StatusOfOld(Row.ValueGetByName("STATUS")) == "1" ? "Резидент"_cp : "Нерезидент"_cp;
}

std::string protocolLine(const om::TOzBase& Row) {
    // Builds a line such as "(12) Яковлев Иван Ильич - Резидент".
    return "(" + Row.ValueGetByName("CODE") + ") " + Row.ValueGetByName("SURNAME") + " " +
           Row.ValueGetByName("NAME") + " " + Row.ValueGetByName("NAME2") + " - " + statusWord(Row);
}

}  // namespace

TFormGardImp::TFormGardImp(ui::Component* Owner) : fw::TFormEFFile(Owner) {
    setName("FormGardImp");
    setCaption("Протокол импорта..."_cp);
    MemoFile->setHint("Протокол импорта..."_cp);
    BitBtnCancel->setHint("Закрыть протокол"_cp);
    // The protocol is not offered for saving: both save buttons are hidden and disabled.
    for (ui::GlyphButton* save : {BitBtnSaveA, BitBtnSave}) {
        save->setVisible(false);
        save->setEnabled(false);
    }
}

void TFormGardImp::ProgressReset() {
    fw::TFormEFFile::ProgressReset();
    // The gauge gets zero steps when Chosen is unset.
    GaugeProgress->setMaxValue(Chosen ? int(Chosen->size()) : 0);
}

void TFormGardImp::ImportRun() {
    // Nothing runs unless both Chosen and Rob are set.
    if (!Chosen || !Rob) return;
    const int n = int(Chosen->size());
    for (int k = 1; k <= n; ++k) {
        // k counts from 1 for the "k/n" label; the vector index is k − 1.
        LabelProgress->setCaption(om::IntToText(k) + "/" + om::IntToText(n));
        // Pumping messages draws the label and keeps the window responsive before each add, which
        // may be slow.
        ui::application().processMessages();
        numberImport((*Chosen)[std::size_t(k - 1)]);
        GaugeProgress->addProgress(1);
        ui::application().processMessages();
    }
    LineAdd(std::string(44, '='));
}

// A number whose record is gone meanwhile adds nothing: the previous
// number's row must not become a second card.
void TFormGardImp::numberImport(const std::string& Number) {
    // A fresh reader is opened for every number, so a record deleted after the choice is simply
    // not found.
    TDRsmUse reader;
    reader.FileNameSet(fw::OldPackageFilePath(Rob->Bases().Folder, "Rostum.dbf"));
    om::TOzBase row;
    if (!reader.CodeExists(row, Number)) {
        LineAdd("(" + Number + ") - запись не найдена, карточка не добавлена"_cp);
        return;
    }
    LineAdd(protocolLine(row));
    // A new editor is created for each number; it is only handed to ItemAddAuto.
    auto editor = om::CloneFormCreate<rost16a::TFormGardCard>(nullptr, InstanceId);
    editor->SchemaSet(Rob->GardUse());
    // Row points at a local, so it is reset right after the add to keep it from dangling.
    Rob->Row = &row;
    std::string code;
    int flags = 0;
    // code and flags receive the add's outputs; this method uses only the returned success flag.
    const bool added = Rob->ItemAddAuto(fw::kItemKind, code, flags, editor.get());
    Rob->Row = nullptr;
    if (!added) LineAdd("(" + Number + ") - карточка не добавлена"_cp);
}

}  // namespace rost07a
