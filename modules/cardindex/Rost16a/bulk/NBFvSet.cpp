// The setter of a common period of the contribution code for the
// extra-budgetary funds, with the three insurance signs.
#include "FormBulkSet.h"
#include "Rost16a/editor/FormGardCard.h"
#include "Rost16a/editor/FormNBFvCard.h"
#include "SisterMember.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// Fields 3 to 5 of the period, each quoted after its label; the memo shows the result as its own
// line, and the log lines get it after a blank through Extra.
std::string signs(const BulkPeriod& P) {
    return "ОПС=\""_cp + P[3] + "\" ОМС=\""_cp + P[4] + "\" ОСС=\""_cp + P[5] + "\"";
}

BulkMember nbfvMember() {
    const SisterWords words = {
        "FormNBFvSet",
        "Определение общего \"Кода взносов во внебюджетные фонды\""_cp,
        "BitBtnNBFv",
        "&1. Код взносов"_cp,
        "Задать \"Код взносов во внебюджетные фонды\" для добавления в выбранные карточки"_cp,
        "MemoNBFv",
        "\"Коде взносов\""_cp,
        "Кода взносов"_cp,
        "\"Код взносов\" добавлен в карточки:"_cp,
        "Выполнить добавление \"Кода взносов\" в выбранные карточки"_cp,
        "\rПрежде необходимо задать \"Код взносов\"!\r"_cp,
        "\r\"Код взноса\" НЕ ДОБАВЛЯЕТСЯ!\r"_cp,
    };
    // Six fields: two dates (P[0], P[1], shown through BulkDate), the code in P[2] and the three
    // signs in P[3] to P[5]; the memo lines given here follow the period line that
    // SisterMemberMake puts first.
    return SisterMemberMake(
        {"фВ1"_cp, "фВ2"_cp, "фВк"_cp, "фВп"_cp, "фВм"_cp, "фВс"_cp}, &TFormGardCard::ContributionPeriods,
        kContributionList,
        [](int InstanceId, BulkPeriod& P) {
            auto dialog = NBFvCardCreate(InstanceId);
            // The six values go to the contribution editor's period dialog in field order, and its
            // bool answer becomes the result of Define.
            return dialog->EditPeriod(P[0], P[1], P[2], P[3], P[4], P[5]);
        },
        words, [](const BulkPeriod& P) { return std::vector<std::string>{"Код: \""_cp + P[2] + "\"", signs(P)}; },
        [](const BulkPeriod& P) { return " " + signs(P); });
}

}  // namespace

const BulkMember& NBFvMember() {
    // Built once, on the first call; each dialog gets this one object, and TFormBulkSet keeps it
    // as a const reference, so it has to outlive every dialog.
    static const BulkMember member = nbfvMember();
    return member;
}

std::unique_ptr<TFormBulkSet> NBFvSetCreate(int Instance) { return BulkSetCreate(Instance, NBFvMember()); }

}  // namespace rost16a
