/*
 * Reads values off a PropList card. CardValue scans its props for the first match, and CardLines
 * reads rows through the card's tabular columns.
 */
#include "CardLines.h"

#include "strings/OmSys.h"

namespace fw {

std::string CardValue(const om::PropList& Card, std::string_view Code, std::string_view Default) {
    for (const om::Prop& p : Card.props())
        if (p.name == Code) return om::StrTrim(p.value);
    return std::string(Default);
}

std::vector<CardLine> CardLines(om::PropList& Card, const LineColumns& Columns) {
    std::vector<CardLine> lines;
    // Clearing before drops columns left from earlier use, and clearing after leaves no table set
    // up on the card.
    Card.TabClear();
    for (std::string_view column : Columns) Card.TabAdd(column);
    for (bool row = Card.TabRowFirst(); row; row = Card.TabRowNext()) {
        CardLine& line = lines.emplace_back();
        for (std::string_view column : Columns) line.push_back(om::StrTrim(Card.TabValueGet(column, "")));
    }
    Card.TabClear();
    return lines;
}

}  // namespace fw
