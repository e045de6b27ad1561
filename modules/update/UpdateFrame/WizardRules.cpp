/*
 * Pure mappings from a PackageState to what the wizard does and shows: the Ins and Del
 * transitions, whether Skip is enabled, the Ins button's caption, glyph and hint, and the delete
 * question's text. SizeText turns a listed SIZERAR into rounded-up kilobytes. No function keeps
 * state between calls, so the window can call any of them in any order.
 */
#include "WizardRules.h"

#include "text/cp1251.h"
#include "update/Parsers.h"

namespace upd {

using om::operator""_cp;
using S = PackageState;

PackageState InsToggled(PackageState State) {
    switch (State) {
        case S::Postpone:
        case S::Rejected:
        case S::RejectNow:
            return S::ToDo;
        case S::ToDo:
            return S::Postpone;
        default:
            return State;
    }
}

// Rejected becomes RejectNow as well, though SkipEnabled reports false for it.
PackageState SkipApplied(PackageState State) {
    switch (State) {
        case S::Postpone:
        case S::Rejected:
        case S::ToDo:
            return S::RejectNow;
        default:
            return State;
    }
}

bool SkipEnabled(PackageState State) { return State == S::Postpone || State == S::ToDo; }

InsLook InsLookOf(PackageState State) {
    switch (State) {
        case S::ToDo:
            return {"Отложить"_cp, "ImageCard", "Отложить загрузку обновления"_cp};
        case S::Postpone:
        case S::Rejected:
        case S::RejectNow:
            return {"Загрузить"_cp, "ImageCardOK", "Обновление должно быть загружено"_cp};
        case S::NotFinished:
            return {"Пропустить"_cp, "Image90", "Загрузка не была завершена должным образом"_cp};
        case S::Obsolete:
            return {"Пропустить"_cp, "Image90", "Обновление недоступно (устарело)"_cp};
        case S::Done:
            return {"Пропустить"_cp, "Image90", "Загрузка выполнена"_cp};
    }
    // Reached only by a value outside the enum's named cases.
    return {};
}

std::string SizeText(std::string_view SizeRar) {
    const std::int64_t size = SizeOf(SizeRar);
    // Rounds up by adding one for any remainder: 1025 gives 1 + 1 = 2, 1024 gives 1, 0 gives 0.
    return std::to_string(size / 1024 + (size % 1024 != 0 ? 1 : 0)) + " Кб"_cp;
}

DeleteReasons DeleteReasonsOf(PackageState State) {
    // Built once, at the first call. Lines are separated by "\r". It holds three pairs, for
    // rejected, unfinished and finished downloads.
    static const DeleteReasonTable table{{
        {"\rЗагрузка обновления отклонена."_cp,
         "\rОтклоненное обновление можно удалить\rбез каких-либо опасений, т.к. никаких\r"
         "изменений в систему не вносилось.\r\rНажмите \"Удалить\", если уверены."_cp},
        {"\rЗагрузка обновления не завершена."_cp,
         "\rЕсли после нескольких попыток загрузка данного\rобновления не выполняется, нажмите \"Удалить\"."_cp},
        {"\rЗагрузка обновления выполнена."_cp,
         "\rУдаление удачно загруженного обновления\rимеет смысл, если это обновление устарело,\r"
         "а новое уже выпущено и доступно для загрузки.\r\rЕсли настаиваете на удалении, нажмите \"Удалить\"."_cp},
    }};
    return DeleteReasonsOf(State, table);
}

std::string DeleteQuestion(PackageState State, std::string_view Name) {
    // The reasons, the package name and the closing text about the package becoming available
    // again are passed to DeleteQuestionOf, which joins them.
    return DeleteQuestionOf(DeleteReasonsOf(State), Name,
                            "\rОбновление будет удалено и, если сохранится"_cp +
                                "\rего актуальность, станет доступным для загрузки"_cp +
                                "\rпри повторном запуске данного режима.\r"_cp);
}

}  // namespace upd
