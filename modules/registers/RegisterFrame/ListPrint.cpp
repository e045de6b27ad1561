/*
 * Small builders of print cells and runs in the two fonts ListPrint.h defines, used by the list
 * documents' printed forms.
 */
#include "ListPrint.h"

#include "document/UnifiedForm.h"

namespace registers {

using namespace fw;

PrintCell Small(int Width, const std::string& Text, unsigned Borders, PrintAlign Align, PrintMerge Merge) {
    // An empty text gives a cell with no runs at all rather than one empty run.
    return {Width, Text.empty() ? std::vector<PrintRun>{} : std::vector<PrintRun>{{Fixed(Text), kSmall}}, Borders,
            Align, Merge};
}

PrintCell Bold(int Width, PrintText What, unsigned Borders, PrintAlign Align) {
    return {Width, {{std::move(What), kValue}}, Borders, Align};
}

PrintCell Head(int Width, const std::string& Text, PrintMerge Merge) {
    return Small(Width, Text, pbAll, PrintAlign::Centre, Merge);
}

ColumnCell HeadCell(const std::string& Text, int Across, int Rows) {
    // Same empty-text rule as Small; the borders and alignment keep ColumnCell's defaults.
    return {Text.empty() ? std::vector<PrintRun>{} : std::vector<PrintRun>{{Fixed(Text), kSmall}}, Across, Rows};
}

ColumnCell LineValueCell(PrintText What, PrintAlign Align) { return {{{std::move(What), kValue}}, 1, 1, pbAll, Align}; }

std::vector<PrintBlock> SmallFormHeader(const std::string& Number) {
    return Resized(FormHeader(Number), kSmallSize, kValueSize);
}

std::vector<PrintRun> LineNames(Field Surname, Field Name, Field Patronymic) {
    std::vector<PrintRun> runs;
    for (Field part : {Surname, Name, Patronymic}) {
        runs.push_back({LineValueOf(part), kValue});
        // The blank follows every part, the last included, and is added even when a part is empty.
        runs.push_back({Fixed(" "), kValue});
    }
    return runs;
}

}  // namespace registers
