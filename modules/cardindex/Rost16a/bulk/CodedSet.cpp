// The setters of a common period of the pension-fund category and of the
// income-tax status: a start, an end and a code each.
#include "FormBulkSet.h"
#include "Rost16a/editor/FormCtgrCard.h"
#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/editor/FormStatus.h"
#include "SisterMember.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// Opens the period dialog of the given type for the instance and edits the first three values of P
// in place, meaning start, end and code. The period passed must therefore hold at least three
// values. The dialog's answer is the OK result that Define reports.
template <class Dialog>
bool coded(int InstanceId, BulkPeriod& P) {
    auto dialog = om::CloneFormCreate<Dialog>(nullptr, InstanceId);
    return dialog->EditPeriod(P[0], P[1], P[2]);
}

// The memo is a single line with the code in parentheses, for example "Код: (01)".
std::vector<std::string> codeMemo(const BulkPeriod& P) { return {"Код: ("_cp + P[2] + ")"}; }

// Returns an empty text whatever the period.
std::string nothing(const BulkPeriod&) { return {}; }

BulkMember ctgrMember() {
    // The texts follow the field order of SisterWords. In statMember the two empty entries stand
    // where the category passes its button hint and its OK hint.
    const SisterWords words = {
        "FormCtgrSet",
        "Определение общей \"ПФР Категории\""_cp,
        "BitBtnCtgr",
        "&1. Категория"_cp,
        "Задать \"ПФР Категорию\" для добавления в выбранные карточки"_cp,
        "MemoCtgr",
        "\"Категории\""_cp,
        "ПФР Категории"_cp,
        "\"ПФР Категория\" добавлена в карточки:"_cp,
        "Выполнить добавление \"ПФР Категории\" в выбранные карточки"_cp,
        "\rПрежде необходимо задать \"ПФР Категорию\"!\r"_cp,
        "\r\"ПФР Категория\" НЕ ДОБАВЛЯЕТСЯ!\r"_cp,
    };
    // The three card fields are start, end and code, in the order of a line of the category list.
    return SisterMemberMake({"ПК1"_cp, "ПК2"_cp, "ПКа"_cp}, &TFormGardCard::CategoryPeriods, kCategoryList,
                            coded<TFormCtgrCard>, words, codeMemo, nothing);
}

BulkMember statMember() {
    const SisterWords words = {
        "FormStatSet",
        "Определение общего \"Статуса НДФЛ\""_cp,
        "BitBtnDefine",
        "&1. Статус"_cp,
        {},
        "MemoRem",
        "\"Статусе\""_cp,
        "Статуса НДФЛ"_cp,
        "\"Статус НДФЛ\" добавлен в карточки:"_cp,
        {},
        "\rПрежде необходимо задать \"Статус НДФЛ\"!\r"_cp,
        "\r\"Статус НДФЛ\" НЕ ДОБАВЛЯЕТСЯ!\r"_cp,
    };
    return SisterMemberMake({"ФС1"_cp, "ФС2"_cp, "ФСк"_cp}, &TFormGardCard::StatusPeriods, kStatusList,
                            coded<TFormStatus>, words, codeMemo, nothing);
}

}  // namespace

// Built once, on the first call. The reference stays valid for the rest of the program, and the
// dialog relies on this because it keeps the member by reference.
const BulkMember& CtgrMember() {
    static const BulkMember member = ctgrMember();
    return member;
}

const BulkMember& StatMember() {
    static const BulkMember member = statMember();
    return member;
}

// Each call creates a new dialog, bound to the instance's card job by BulkSetCreate.
std::unique_ptr<TFormBulkSet> CtgrSetCreate(int Instance) { return BulkSetCreate(Instance, CtgrMember()); }

std::unique_ptr<TFormBulkSet> StatSetCreate(int Instance) { return BulkSetCreate(Instance, StatMember()); }

}  // namespace rost16a
