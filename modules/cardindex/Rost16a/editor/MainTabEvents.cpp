// The main tab's live notes and the handlers of its own fields and buttons.
#include "cards/CardInfo.h"
#include "FormFIOCard.h"
#include "FormGardCard.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;

// A binding is attached only when it names a control and findComponent finds it, so bindings whose
// controls this build does not make are skipped.
void TFormGardCard::mainTabWire() {
    for (const fw::FieldBinding& binding : CardBindings())
        if (ui::Component* control = binding.Control.empty() ? nullptr : findComponent(binding.Control))
            fw::BindingAttach(binding, *control, *this);
    EditINN->onChange = [this] { LabelINNInfo->setCaption(fw::InnInfoText(EditINN->text())); };
    EditPFN->onChange = [this] { LabelPFNInfo->setCaption(fw::SnilsInfoText(EditPFN->text())); };
    // One handler serves both edits, so a change to either the series or the number re-evaluates
    // the note from the two together.
    auto docNumInfo = [this] {
        LabelDocNumInfo->setCaption(fw::DocNumInfoText(EditDocSer->text(), EditDocNum->text()));
    };
    EditDocSer->onChange = docNumInfo;
    EditDocNum->onChange = docNumInfo;
    // Wired only when the foreign INN edit was made.
    if (EditINNOther) EditINNOther->onChange = [this] { foreignInnNoteRefresh(); };
    EditNumber->onExit = [this] { EditNumberExit(); };
    EditName2->onExit = [this] { EditName2Exit(); };
    ButtonNumber->onClick = [this] { ButtonNumberClick(); };
    if (Features.NameVariants) {
        ButtonFIOforFNS->onClick = [this] { ButtonFIOforFNSClick(); };
        ButtonFIOforPFR->onClick = [this] { ButtonFIOforPFRClick(); };
    }
    ButtonDoc->onClick = [this] { ButtonDocClick(); };
    ButtonCitizen->onClick = [this] { ButtonCitizenClick(); };
    ButtonARus->onClick = [this] { AddressEdit(); };
    ButtonAOtherCountry->onClick = [this] { ButtonAOtherCountryClick(); };
    BitBtnAOtherCountryClear->onClick = [this] { BitBtnAOtherCountryClearClick(); };
    BitBtnMainSave->onClick = [this] { BitBtnMainSaveClick(); };
    BitBtnMainLoad->onClick = [this] { BitBtnMainLoadClick(); };
}

// Recomputes every note at once from the current text, including the job date and certificate
// dates on other tabs, whose notes no handler here updates.
void TFormGardCard::InfoLabelsRefresh() {
    LabelINNInfo->setCaption(fw::InnInfoText(EditINN->text()));
    LabelPFNInfo->setCaption(fw::SnilsInfoText(EditPFN->text()));
    LabelDateBornInfo->setCaption(fw::DateInfoText(EditDateBorn->text()));
    for (auto [edit, note] : {std::pair{EditDocDate, LabelDocDateInfo}, std::pair{EditJobDate, LabelJobDateInfo},
                              std::pair{EditInvDate, LabelInvDateInfo}, std::pair{EditInvDate1, LabelInvDate1Info},
                              std::pair{EditInvDate2, LabelInvDate2Info}})
        note->setCaption(fw::DateInfoText(edit->text()));
    LabelDocNumInfo->setCaption(fw::DocNumInfoText(EditDocSer->text(), EditDocNum->text()));
    foreignInnNoteRefresh();
}

void TFormGardCard::foreignInnNoteRefresh() {
    // The note shows only the length of the text; for example, 12 characters give "12".
    if (EditINNOther) LabelINNOtherInfo->setCaption(om::IntToText(int(EditINNOther->text().size())));
}

// An empty number stays empty, so that the card check still finds it
// missing.
void TFormGardCard::EditNumberExit() {
    if (EditNumber->text().empty()) return;
    // The number is rewritten from the integer read at its start; for example, "0042" becomes
    // "42".
    EditNumber->setText(om::IntToText(om::StrToIntLead(EditNumber->text())));
}

void TFormGardCard::EditName2Exit() { fw::PatronymicExit(*EditName2, *ComboBoxSex); }

void TFormGardCard::ButtonNumberClick() {
    // Without Schema the number is cleared and the same message is shown.
    EditNumber->setText(Schema ? Schema->TabNumberFree() : std::string());
    if (EditNumber->text().empty())
        om::MessageOK("Сообщение"_cp, "\rСтранно, но свободных номеров больше нет!\r"_cp, "OK");
}

// The three kept values are read by their keys and written back only when the dialog is saved; on
// cancel they stay as they were.
void TFormGardCard::nameVariantEdit(const std::string& Caption, const std::string& Note, std::string_view Surname,
                                    std::string_view Name, std::string_view Patronymic) {
    std::string surname = kept(Surname), name = kept(Name), patronymic = kept(Patronymic);
    // The dialog is made for this card's instance.
    auto dialog = om::CloneFormCreate<TFormFIOCard>(nullptr, InstanceId);
    if (!dialog->EditNames(Caption, Note, surname, name, patronymic)) return;
    keptSet(Surname, surname);
    keptSet(Name, name);
    keptSet(Patronymic, patronymic);
}

void TFormGardCard::ButtonFIOforFNSClick() {
    nameVariantEdit("ФИО для ФНС..."_cp, "ФИО для ФНС заполняется только в случае отличия!"_cp, "ФФф"_cpv,
                    "ФИф"_cpv, "ФОф"_cpv);
}

void TFormGardCard::ButtonFIOforPFRClick() {
    nameVariantEdit("ФИО для ПФР..."_cp, "ФИО для ПФР заполняется только в случае отличия!"_cp, "ФФп"_cpv,
                    "ФИп"_cpv, "ФОп"_cpv);
}

}  // namespace rost16a
