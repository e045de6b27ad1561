// What the list documents share (the vacation schedule and the register of
// payroll sheets, whose lines name employees): a journal of "документ"s
// with the registers' columns, numbered in its own journal and kept
// whatever the year of its date; the number row of the editor; a signatory
// picked from the card index with his post and name; lines kept in the
// order entered, "Добавить" starting from a copy of the selected line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/DocumentModule.h"

namespace registers {

// The description's common part: Name, its journal's Prefix and root group
// Title, the version, the word forms, the columns, the numbering and the
// switches; the module adds its fields, editor, picks, lines and print.
fw::DocumentModule ListDocument(std::string_view Name, std::string_view Prefix, std::string Title);

// МГ (the year of the date), МН, МД, КМ: in the order a save writes them.
std::vector<fw::FieldBinding> ListHeadBindings(const std::string& DateEdit);

// Caption, EditNum, "Найти следующий" (ButtonHint) and "Дата" with the date
// edit DateEdit and its weekday label.
fw::EditorRow NumberRow(const std::string& Caption, const std::string& ButtonHint, const std::string& DateEdit,
                        const std::string& WeekdayLabel = {});
// "Комментарий" and EditKomment.
fw::EditorRow CommentRow();

// A signatory on Button: his full name to Edit<Stem>FIO, his post to
// Edit<Stem>Job, the card reference kept as Ref.
fw::CardPick SignatoryPick(const std::string& Button, fw::Field Ref, const std::string& Stem);
// The button, the post and the name, and "должность" and "расшифровка
// подписи" under them.
std::vector<fw::EditorRow> SignatoryRows(const std::string& Button, const std::string& Caption,
                                         const std::string& Stem, const std::string& JobHint,
                                         const std::string& NameHint);

// The lines' manner: kept in the order entered, "Добавить" a copy of the
// selected line, "\rУдалить запись?\r" before one goes.
fw::LineTable ListLines(std::vector<fw::LineColumn> Columns, std::string AddCaption, std::string EditCaption);

// A line column the list does not show.
fw::LineColumn KeptColumn(fw::Field Code, fw::LineCell Kind = fw::LineCell::Text);
// A column the list shows, sorted by a caption click, not at first.
fw::LineColumn ShownColumn(fw::Field Code, std::string Caption, int Weight);

}  // namespace registers
