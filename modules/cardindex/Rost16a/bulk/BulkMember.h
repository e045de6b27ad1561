// What tells the four bulk setters apart: the card fields of their period
// kind, the card editor's list of that kind, where the period comes from,
// and their texts. The dialog (FormBulkSet.h) is one for all four; each
// setter is one such description (StagSet.cpp, NBFvSet.cpp and, for the
// category and the tax status, CodedSet.cpp).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rost16a/editor/PeriodRules.h"
#include "document/LineList.h"

namespace rost16a {

class TFormGardCard;

// The defined period: start, end and the further values, in the order of a
// line of the editor's list.
using BulkPeriod = std::vector<std::string>;

struct BulkColumns {
    bool NumberShare;  // the number column a share of the width, else as wide as " 000 "
    int Surname, Name, Patronymic;  // weights
};

struct BulkMember {
    // The card fields of one period, start and end first.
    std::vector<std::string> Fields;
    std::unique_ptr<fw::TLineList> TFormGardCard::*Periods;
    std::string_view List;  // the name the editor's data keeps that list under
    // The sisters: the period from a single-period editor, remembered
    // between definitions, with optional overlap prevention; the setter of
    // service periods asks the service-period module afresh every time.
    bool Sister;
    // Runs the period's dialog for the instance over Period; true on OK.
    std::function<bool(int InstanceId, BulkPeriod& Period)> Define;

    // Texts: form and period button.
    std::string FormName, Caption;
    std::string ButtonName, ButtonCaption, ButtonHint;
    std::string MemoName, Undefined;
    std::array<std::string, 3> RadioNames, RadioCaptions;
    std::string OKHint, CancelHint;
    std::string NoPeriod;  // the box when "Выполнить" finds no period
    BulkColumns Columns;
    // The memo that describes Period.
    std::function<std::vector<std::string>(const BulkPeriod&)> Memo;
    // The run's log lines; Prevent tells whether overlap prevention is on.
    std::function<std::vector<std::string>(const BulkPeriod&, bool Prevent)> StartLines;
    std::function<std::string(int Listed, int Marked)> CountLine;
    std::string Heading;
    std::function<std::string(const BulkPeriod&, bool Prevent)> EndLine;
    // The last line of a refusal box (the sisters).
    std::string Refusal;
};

// A period date as the memos and log lines show it: DD.MM.YYYY, an invalid
// date as stored.
std::string BulkDate(const std::string& Date);

const BulkMember& StagMember();
const BulkMember& NBFvMember();
const BulkMember& CtgrMember();
const BulkMember& StatMember();

}  // namespace rost16a
