// The parts that the unified personnel forms (T-1, T-5 ... T-73) share, as
// parts of a printed form (PrintForm) for the one RTF writer: the word
// processor's header of the later forms, the form's name lines, the code
// box, and the signature rows. Cells hold Arial 10 pt: captions plain,
// values bold.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PrintForm.h"

namespace fw {

// The word processor's header of the forms T-5 onwards; each form adds its
// own font base and, where it has them, its right-to-left words and
// document information.
PrintOffice LaterFormOffice(int FontBase, bool RightToLeft = false, std::optional<PrintInfo> Info = std::nullopt);

// "Унифицированная форма N Т-" FormNumber: the form's name line, which is
// also the title of its template's information.
std::string FormName(const std::string& FormNumber);
// The form's name line, "Утверждена Постановлением", "Госкомстата России
// от 05.01.2004 N 1", right-aligned.
std::vector<PrintBlock> FormHeader(const std::string& FormNumber);
// The template's information (Stats) of the form FormNumber, titled by its
// name line.
PrintInfo FormInfo(const std::string& FormNumber, PrintInfo Stats);

// "Код", "Форма по ОКУД" Okud, "по ОКПО" (empty), and the line of the
// organisation's name over "наименование организации", in three columns
// of Widths (the portrait forms' unless given).
PrintTable CodeBox(const std::string& Okud, const std::array<int, 3>& Widths = {7144, 1418, 1134});
// The same with the organisation's name on its line and its OKPO code in
// the box, as the editor holds them.
PrintTable CodeBox(const std::string& Okud, Field Organisation, Field Okpo);

// A DD.MM.YYYY date as the forms write it in words: Before, the day in
// double quotes, a blank, the month's name in the genitive ("Июля"), a
// blank and the year ("\"05\" Июля 2017"); Fallback for a text that is no
// valid date.
std::string QuotedDayDate(std::string_view DMY, std::string_view Before = {}, std::string_view Fallback = {});

// Who signs: the caption before the lines, his post and his name.
struct Signer {
    std::string Caption;  // "Руководитель организации"
    PrintText Post;
    PrintText Name;
};

// Two rows in six columns of Widths: the signer's caption, his post on a
// line, a gap, the signature line, a gap, his name on a line; under the
// lines "должность", "личная подпись" and "расшифровка подписи".
std::vector<PrintRow> SignatureRows(const std::array<int, 6>& Widths, const Signer& Who);

// The blocks in a form of another print size: every fixed text at
// FixedSize, every value at ValueSize (half-points), bold and underline
// kept; for the shared parts in a form of small print.
std::vector<PrintBlock> Resized(std::vector<PrintBlock> Blocks, int FixedSize, int ValueSize);

}  // namespace fw
