// The rows of controls that every order editor has on its "Доку&мент"
// sheet, for the order modules' layouts: the number with "Найти
// следующий" and the order's date, the employee pick with the names and
// personnel number, and the head who signs with the captions under his
// edits.
#pragma once

#include <string>
#include <vector>

#include "document/EditorLayout.h"

namespace orders {

// "ПРИКАЗ" EditNum, ButtonNum "Найти следующий", "Дата" and the date edit.
fw::EditorRow OrderNumberRow(const std::string& DateEditName, const std::string& DateHint);
// BitBtnFam "&2. Фамилия", EditName0, EditTN; then "Имя, Отчество"
// EditName1, EditName2.
std::vector<fw::EditorRow> EmployeeRows();
// BitBtnRuk "&3. Руководитель", EditRukJob, EditRukFIO (hinted FioHint),
// then "должность" and "расшифровка подписи" under them.
std::vector<fw::EditorRow> HeadRows(const std::string& FioHint);

// An edit across the sheet and, in the row under it, its caption.
std::vector<fw::EditorRow> EditOverCaption(const std::string& EditName, const std::string& Hint,
                                           const std::string& LabelName, const std::string& Caption);

// A caption and an edit as wide as the rest of the row.
fw::EditorRow CaptionedEdit(const std::string& LabelName, const std::string& Caption, const std::string& EditName,
                            const std::string& Hint);

}  // namespace orders
