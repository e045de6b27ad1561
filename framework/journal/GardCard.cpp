#include "GardCard.h"

#include "bindings/Rost16a.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

struct DocField {
    std::string_view code;
    std::string GardDocHead::*value;
};

// The head's fields but the date, in the record's order.
constexpr DocField kPlainFields[] = {
    {"ФК"_cpv, &GardDocHead::G},          {"ФН"_cpv, &GardDocHead::TabNumber},
    {"ФФ"_cpv, &GardDocHead::Surname},    {"ФИ"_cpv, &GardDocHead::Name},
    {"ФО"_cpv, &GardDocHead::Patronymic},
};

constexpr std::string_view kYearField = "МГ"_cpv;

}  // namespace

void NextNumberPropose(ui::Button& ButtonNum, ui::Edit& EditNum, TGardUse& Schema) {
    ButtonNum.setEnabled(false);
    int max = 0;
    if (Schema.DocNumMax(max)) EditNum.setText(om::IntToText(max + 1));
    ButtonNum.setEnabled(true);
}

GardDocHead DocHeadRead(const om::TOmBase& Base) {
    GardDocHead head;
    head.Number = Base.ValueGet(kDocNumberField, "");
    head.Date = om::YMDToDMY(Base.ValueGet(kDocDateField, ""));
    for (const DocField& f : kPlainFields) head.*f.value = Base.ValueGet(f.code, "");
    return head;
}

void DocHeadEmployeeSet(GardDocHead& Head, const TDllRost16a& CardIndex, const std::string& G) {
    const std::string K = om::StrLastField(G);
    Head.G = G;
    Head.TabNumber = CardIndex.FindTNOfK(K, "");
    Head.Surname = CardIndex.FindNameOfK(K, "");
    Head.Name = CardIndex.FindName1OfK(K, "");
    Head.Patronymic = CardIndex.FindName2OfK(K, "");
}

bool DocHeadEmployeePick(GardDocHead& Head, const TDllRost16a& CardIndex) {
    std::string G = Head.G;
    if (!CardIndex.ExecuteCard("", G)) return false;
    DocHeadEmployeeSet(Head, CardIndex, G);
    return true;
}

void DocHeadWrite(om::TOmBase& Base, const GardDocHead& Head) {
    const std::string date = om::DMYToYMD(om::StrTrim(Head.Date), "");
    Base.ValueSet(kYearField, date.substr(0, 4));
    Base.ValueSet(kDocNumberField, om::StrTrim(Head.Number));
    Base.ValueSet(kDocDateField, date);
    for (const DocField& f : kPlainFields) Base.ValueSet(f.code, om::StrTrim(Head.*f.value));
}

}  // namespace fw
