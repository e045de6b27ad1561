/*
 * Holds the fixed description of the bank list and the command that prints it for a card-index
 * window. MirDocument builds its seventeen columns once, all in one cell font size; their widths
 * add up to 27.5 cm, on a page set to landscape directly. MirListPrint looks up the window's
 * instance and shows the window's progress label for the run. A guard hides the label again when
 * the command ends. It passes ListPrint either the caller's name sources or ones made for the
 * instance.
 */
#include "PrnMIR.h"

#include "ListPrint.h"
#include "Rost16a/window/Gard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// Points; ListDocumentRow doubles it to 14 half-points.
constexpr int kFontSize = 7;

// The number comes first here but is the third field of ListColumn.
ListColumn column(const char* number, const char* key, const std::string& head, double width) {
    return {key, head, number, width, kFontSize};
}

}  // namespace

const ListDocument& MirDocument() {
    // Built on the first call; later calls return the same object.
    static const ListDocument document{
        .Columns = {
            column("01", "Npp", "N п/п"_cp, 1),
            column("02", "Name0", "Фамилия"_cp, 2),
            column("03", "Name1", "Имя"_cp, 2),
            column("04", "Name2", "Отчество"_cp, 2),
            column("05", "DateBorn", "Дата рождения"_cp, 1.5),
            column("06", "PlaceBorn", "Место рождения"_cp, 2.5),
            column("07", "Citizen", "Гражданство"_cp, 1.5),
            column("08", "ARusPostind", "Индекс"_cp, 1),
            column("09", "ARusReg", "Регион название"_cp, 2),
            column("10", "ARusGorod", "Город название"_cp, 2),
            column("11", "ARusStreet", "Улица название"_cp, 2),
            column("12", "ARusHouse", "Дом"_cp, 1),
            column("13", "ARusKvartira", "Квартира"_cp, 1),
            column("14", "DocSer", "Серия документа"_cp, 1),
            column("15", "DocNum", "Номер документа"_cp, 1),
            column("16", "DocDMY", "Дата выдачи"_cp, 1.5),
            column("17", "DocKem", "Кем выдан, код подразделения"_cp, 2.5),
        },
        .Landscape = true};
    return document;
}

void MirListPrint(TFormGard& Window, const ListSources* Sources) {
    const THeadVarItem* item = HeadVarItemGet(Window.InstanceId);
    // Without a head-variable item for the instance, nothing is shown or printed.
    if (!item) return;
    ui::Label& label = *Window.LabelProgress;
    // Cleared before it is shown, so no text from an earlier run appears.
    label.setCaption({});
    label.setEnabled(true);
    label.setVisible(true);
    // Hidden again however the print ends.
    struct Hide {
        ui::Label& label;
        ~Hide() {
            label.setEnabled(false);
            label.setVisible(false);
        }
    } hide{label};
    // own holds the default sources for the length of the call and stays null when the caller
    // passes Sources.
    std::unique_ptr<ListSources> own;
    if (!Sources) own = ListSourcesOf(item);
    // ListPrint's result is not used: a failed write ends the command in the same way as a
    // success.
    ListPrint(MirDocument(), {*item, Window.View(), Sources ? *Sources : *own, label});
}

}  // namespace rost16a
