// What the six order modules share on the document-module frame: the
// record head of every order (number, date, employee, the head who signs),
// its dictionary rows, word forms, the journal's columns, the employee and
// head picks, "Найти следующий" over the common order numbering, and the
// check of the order's year.
// An order module describes only what is its own (OrderKind) and gets its
// whole module description from OrderModuleOf.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/DocumentModule.h"

namespace orders {

struct OrderKind {
    std::string_view Name;     // "Wela09a"
    std::string_view Version;  // "YYYYMMDD"
    std::string_view Prefix;   // "Prin": the journal Prin.OmB, the printed Prin0012.rtf
    std::string Title;         // the journal's root group
    std::string DateEdit = "EditDocDate";
    // The head's position saved before the signature transcript.
    bool HeadJobFirst = false;
    int SurnameWeight = 30;
    // The journal's column 8.
    fw::GardColumn Column;
    // The order's own rows, after the common ones, in the system record's
    // order; a row whose code is a common one's gives that row its caption
    // in its place instead (the leave order's ОН is its leave's start).
    std::vector<fw::DictionaryEntry> Dictionary;
    // The order's own fields, in the order they are saved.
    std::vector<fw::FieldBinding> Bindings;
    fw::EditorLayout Editor;
    std::vector<fw::EditorAction> Actions = {};
    fw::PrintForm Print;
    fw::DocumentHook OnLoad = nullptr;
    fw::EditorHook OnActivate = nullptr;
};

// The dictionary rows common to the orders: the document head, РК "G-код
// руководителя", РП "Расшифровка подписи", РД "Должность", ОН
// "Организация", ОКПО "ОКПО".
std::vector<fw::DictionaryEntry> OrderDictionary();
// "приказ" and "группа" in their twelve cases.
const om::WordForms& OrderWords();

fw::DocumentModule OrderModuleOf(OrderKind Kind);

// The journal's column "Период" (or Caption): First and Last as DD.MM.YYYY
// joined by "-".
fw::GardColumn OrderPeriodColumn(fw::Field First, fw::Field Last);
fw::GardColumn OrderPeriodColumn(fw::Field First, fw::Field Last, std::string Caption);

// The editor's number edit, its button and the head's controls.
inline constexpr std::string_view kNumberEdit = "EditNum";
inline constexpr std::string_view kNumberButton = "ButtonNum";

}  // namespace orders
