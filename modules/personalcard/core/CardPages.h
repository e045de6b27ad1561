// The card editor of the personal cards: eleven pages of controls as data,
// 599 by 560 and never smaller than 560 by 560, so every row fits the least
// width. The forms differ on a few rows, which each describes (CardForm):
// the rows are made with the parts below, in the same columns.
#pragma once

#include <string>
#include <vector>

#include "document/EditorLayout.h"

namespace personalcard {

inline constexpr int kCardRow = 528;      // a row at the window's least width
inline constexpr int kCardCaption = 130;  // the captions' column
inline constexpr int kCardValue = kCardRow - kCardCaption - 6;

struct CardForm {
    // Page "Ста&ж": rows above the post (T-2's profession), the captions of
    // the post and of the length of service, and the rows of service after
    // the continuous one.
    std::vector<fw::EditorRow> BeforePost = {};
    std::string PostCaption;
    std::string ServiceCaption;
    std::vector<fw::EditorRow> Service;
    // Page "Обр&азование": ОП's caption, edit and hint.
    std::string DegreeCaption, DegreeEdit, DegreeHint = {};
    // Page "&ВУ": the edit of the military rank.
    std::string RankEdit;
    // Page "Льгот&ы": the awards' caption.
    std::string AwardsCaption;
    // Page "Увол&ьнение": the class-rank table.
    bool ClassRanks = true;
    // The notes beside the identity numbers and the dates of the first page
    // are drawn grey, as hints rather than values.
    bool NotesGrey = true;
    // The buttons' panel has the hint "Кнопки завершения".
    bool ButtonsHint = false;
};

fw::EditorLayout CardPages(const CardForm& Form);

// A label of the captions' column or of another width; an edit beside it.
fw::EditorControl CardCaption(const std::string& Name, const std::string& Text, int Width = kCardCaption);
fw::EditorControl CardEdit(const std::string& Name, int Width, const std::string& Hint = {});
// A caption over the whole row (a table's title, a group's heading).
fw::EditorRow CardHeading(const std::string& Name, const std::string& Text);
// Days, months and years of one kind of service: "Edit" + Stem + "Days" ...
// with their hints.
fw::EditorRow CardServiceRow(const std::string& Text, const std::string& Stem,
                             const std::vector<std::string>& Hints = {});

}  // namespace personalcard
