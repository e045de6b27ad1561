/*
 * Builds the whole list document in memory, writes it to the instance's list file and opens it.
 * rowsWrite walks every row of the view's code list and takes only the card items. It reads each
 * card into one reused record and asks ListCellText for each column's cell. The card number counts
 * cards only, while the progress counts every row. After each row the label is updated and pending
 * UI messages are processed.
 */
#include "ListPrint.h"

#include "Rost16a/HeadVar.h"
#include "db/OmBase.h"
#include "document/DocumentPrint.h"
#include "strings/OmSys.h"
#include "ui/application.h"

namespace rost16a {

namespace {

std::string rowsWrite(const ListDocument& document, const ListRun& run) {
    std::string text;
    const int rows = run.View.itemCode().Count();
    // One record serves every card; PropClear before each read keeps a card from showing the
    // previous card's fields.
    om::TOmBase card;
    int number = 1;
    for (int row = 0; row < rows; ++row) {
        int kind = -1;
        std::string code;
        // A row whose ItemGet fails, or that is not a card item, writes nothing and takes no
        // number.
        if (run.View.itemCode().ItemGet(row, kind, code) && kind == fw::kItemKind) {
            card.PropClear();
            // A card that cannot be read prints with its fields empty.
            if (run.Item.GardUse) (void)run.Item.GardUse->ItemRecordGet(kind, code, card);
            std::vector<std::string> cells;
            for (const ListColumn& column : document.Columns)
                cells.push_back(ListCellText(column.Key, card, number, run.Sources));
            text += ListDocumentRow(document, cells);
            ++number;
        }
        // Counts all rows: 3 groups and 7 cards end at "10 / 10", while the last card is numbered
        // 7.
        run.Progress.setCaption(om::IntToText(row + 1) + " / " + om::IntToText(rows));
        ui::application().processMessages();
    }
    return text;
}

}  // namespace

// The file name is appended to RtfFolder with no separator added.
std::string ListFileName(const THeadVarItem& Item) { return Item.RtfFolder + "PrnList.rtf"; }

bool ListPrint(const ListDocument& Document, const ListRun& Run) {
    // The label is empty again however the run ends.
    struct ProgressClear {
        ui::Label& label;
        ~ProgressClear() { label.setCaption({}); }
    } clear{Run.Progress};
    // The whole text is built before any file is written.
    const std::string text = ListDocumentStart(Document) + rowsWrite(Document, Run) + ListDocumentEnd();
    const std::string file = ListFileName(Run.Item);
    if (!fw::PrintFileWrite(file, text)) return false;
    // True means the file was written; the result of opening it is not checked.
    fw::PrintFileOpen(Run.Item.PrnApp, file);
    return true;
}

}  // namespace rost16a
