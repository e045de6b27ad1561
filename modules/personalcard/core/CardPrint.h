// The printed personal cards: one geometry for T-2GS(MS) and T-2, written
// by the frame's one writer. A card module composes its form from these
// blocks and adds the rows that are its own (T-2GS(MS): the scientific
// degree and the civil-service length; T-2: the professions). Captions are
// Arial 6 pt, titles Arial 10 pt, values bold Arial 10 pt (9 pt in the
// qualification table, whose eight columns have no room for more); every
// table row starts 57 twips left of the margin, and a cell is given by its
// right edge from the margin; the tables of the education blocks and of
// the later sections are declared by their columns (PrintColumns.h). The
// columns share the width by what their typical values need, each longest
// word on one line; a longer word sets its cell's text smaller.
#pragma once

#include <string>
#include <vector>

#include "document/PrintColumns.h"
#include "document/PrintForm.h"

namespace personalcard {

inline constexpr fw::PrintFont kCaptionFont{.Size = 12};
inline constexpr fw::PrintFont kTitleFont{};

// A caption, a title and a value (the editor's, or the line's in a
// repeated row).
fw::PrintRun CaptionRun(std::string Text);
fw::PrintRun TitleRun(std::string Text);
fw::PrintRun ValueRun(fw::Field Code);
fw::PrintRun LineRun(fw::Field Code);

struct CardCell {
    int Right;
    std::vector<fw::PrintRun> Runs = {};
    unsigned Borders = fw::pbNone;
    fw::PrintAlign Align = fw::PrintAlign::Centre;
    fw::PrintMerge Merge = fw::PrintMerge::None;
};

// A table's columns by their right edges from the margin: its rows start
// 57 twips left of it.
fw::PrintColumns CardColumns(const std::vector<int>& Edges);
// A cell on such columns, one column wide, unframed unless said.
fw::ColumnCell CardColumnCell(std::vector<fw::PrintRun> Runs = {}, unsigned Borders = fw::pbNone,
                              fw::PrintAlign Align = fw::PrintAlign::Centre);

// A row of cells by their right edges; Height its least height.
fw::PrintRow CardRow(const std::vector<CardCell>& Cells, int Height = 0,
                     fw::PrintVAlign VAlign = fw::PrintVAlign::Top);

// An empty paragraph: of the plain 10 pt, or of the captions' 6 pt.
fw::PrintParagraph CardGap();
fw::PrintParagraph CardSmallGap();

// The fields of the first education block's document series and number,
// which the two forms keep apart: "ОДс", "ОДн" on T-2GS(MS), "ОДС", "ОДН" on
// T-2.
struct EducationDocument {
    fw::Field Series;
    fw::Field Number;
};

// The form's name lines and code box, the card's head (date, number,
// identity numbers, kind of work, sex), the title, the labour contract,
// items 1 to 6, the first education block, each followed by an empty
// paragraph; then the higher-education table, seven rows for each of its
// lines. FormNumber: "2ГС(МС)", "2".
std::vector<fw::PrintBlock> CardFirstPages(const std::string& FormNumber, const EducationDocument& Document);

// The post-graduate heading with Name beside its caption and OkinCode under
// "Код по ОКИН", an empty paragraph, and six rows for each post-graduate
// line, the last its code by OKSO.
std::vector<fw::PrintBlock> Postgraduate(fw::PrintText Name, fw::PrintText OkinCode);

// Item 8: its caption with the date of the statement, an empty paragraph,
// and the rows of the total and the continuous length of service.
std::vector<fw::PrintBlock> ServiceLength();
// A row of that table: Kind, then the days, months and years, each value
// cell with the borders Rule.
fw::PrintRow ServiceLengthRow(const std::string& Kind, fw::Field Days, fw::Field Months, fw::Field Years,
                              unsigned Rule);

// Items 9 to 12, section II (military registration), the personnel
// officer's signature and the date of drawing up, each block followed by
// an empty paragraph.
std::vector<fw::PrintBlock> FamilyToSignature();

// The sections from hiring and transfers on, numbered from III, each
// headed by a paragraph kept with its table: with ClassRanks (T-2GS(MS))
// the class ranks follow hiring and transfers as section IV after a second
// empty paragraph; then the additional information, the grounds of
// termination, the dismissal and the signatures.
std::vector<fw::PrintBlock> LaterSections(bool ClassRanks);

// The form: the parts written one after another.
fw::PrintForm CardPrintForm(const std::string& FormNumber, const std::vector<std::vector<fw::PrintBlock>>& Parts);

}  // namespace personalcard
