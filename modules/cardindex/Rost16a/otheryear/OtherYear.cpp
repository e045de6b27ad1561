/*
 * This code adds a card from another year's card base into the open card-index window.
 * OtherYearAdd logs around otherYearRun. That function asks the year picker for a year, refuses
 * the current year, and then asks the card picker for a record from the chosen year. When the
 * record's K code already exists in the current base, collisionConfirmed must pass and the code is
 * emptied. cardAdd then hands the record to the window's card job as its second base and adds the
 * card with the editor auto-confirmed. The pickers come in through OtherYearPickers, so other
 * sources can replace the standard dialogs.
 */
#include "OtherYear.h"

#include "CardPicker.h"
#include "FormImpY.h"
#include "Rost16a/CardName.h"
#include "Rost16a/window/Gard.h"
#include "journal/GardRob.h"
#include "journal/GardView.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

std::string numberOf(const om::PropList& Card) { return Card.ValueGet(fw::kTabNumberField, ""); }

bool asked(const std::string& Text, const std::string& Yes, const std::string& No) {
    // The result is true only for the Yes button, so closing the box counts as No.
    return om::MessageYesNo("Внимание!"_cp, Text, Yes, No) == ui::mrYes;
}

// The three confirmations of a card whose code the current year has.
bool collisionConfirmed(const om::PropList& Existing, const om::PropList& Source, const std::string& K) {
    const std::string existing = "(" + numberOf(Existing) + ") " + CardFullName(Existing);
    om::LogWrite(0, "- Карточка уже есть в БД "_cp + existing + " (К="_cp + K + ")");
    if (!asked("\rКарточка уже есть в БД!\r"_cp + existing + "\r(К="_cp + K + ")\r" +
                   "\rДобавить карточку принудительно\r(под новым внутренним К-кодом)?\r"_cp,
               "Добавить"_cp, "Отменить"_cp))
        return false;
    // Here the Yes button is "Вернуться", so a Yes answer stops the addition and only "Добавить"
    // goes on to the last question.
    if (asked("\rДобавлять карточку имеет смысл,\rесли ФИО и прочие данные добавляемой\rкарточки отличаются от уже "
              "существующей.\r\rКарточка в БД ("_cp +
                  numberOf(Existing) + " К="_cp + K + ")\r" + CardFullName(Existing) + "\r\rДобавляемая ("_cp +
                  numberOf(Source) + ")\r" + CardFullName(Source) + "\r",
              "Вернуться"_cp, "Добавить"_cp))
        return false;
    return asked("\rПодтвердите, что карточку нужно добавить\rпод новым внутренним К-кодом!\r"_cp, "Да"_cp, "Нет"_cp);
}

// The window's list adds the card through the card job, the editor filled
// from Source and confirmed without being shown.
void cardAdd(TFormGard& Window, om::TOmBase& Source) {
    fw::TGardRob& rob = Window.View().Rob();
    // The guard clears both borrowed settings on every way out, exceptions included. Without it,
    // the job would keep a pointer to the local Source after this function returns.
    struct Borrowed {
        fw::TGardRob& rob;
        ~Borrowed() {
            rob.SecondBase = nullptr;
            rob.OnEditorExecuteAuto = nullptr;
        }
    } borrowed{rob};
    rob.SecondBase = &Source;
    // Returning OK from the auto-execute handler accepts the editor, filled from Source, without
    // showing it.
    rob.OnEditorExecuteAuto = [](int, om::TOmForm*, bool) { return int(ui::mrOk); };
    std::string code;
    int flags = 0;
    // On success, code receives the K code the new card was given, which is then written to the
    // log.
    const bool added = Window.View().ItemAddDirect(fw::kItemKind, code, flags);
    if (!added) om::MessageCancel("Внимание!"_cp, "\rКарточка не добавлена!\r"_cp, "Отмена"_cp);
    om::LogWrite(0, "- Карточка "_cp + (added ? "" : "НЕ "_cp) + "добавлена ("_cp + numberOf(Source) + ") " +
                        CardFullName(Source) + " (K=" + code + ")");
}

void otherYearRun(TFormGard& Window, const OtherYearPickers& Pickers) {
    const THeadVarItem* item = Window.Item();
    if (!item || !item->GardUse) return;
    std::string year;
    if (!Pickers.Year(Window.InstanceId, year)) return;
    om::LogWrite(0, "- Выбран год:"_cp + year);
    // The picked folder name is compared with the instance year in the same digit form, so the
    // current year's own base can't be a source.
    if (year == fw::YearDigits(item->Year)) {
        om::MessageCancel("Внимание!"_cp, "\rНельзя добавлять карточки из текущего ("_cp + year + ") года!\r"_cp,
                          "Отмена"_cp);
        return;
    }
    om::TOmBase source;
    if (!Pickers.Card(Window.InstanceId, year, source)) return;
    const std::string k = source.ValueGet(om::kCodeField, "");
    om::TOmBase existing;
    // A card with an empty K code skips the lookup and is added as it is.
    if (!k.empty() && item->GardUse->ItemRecordGet(fw::kItemKind, k, existing)) {
        if (!collisionConfirmed(existing, source, k)) return;
        // The K code is truncated to empty, so the added card doesn't reuse the code of the
        // existing one.
        source.PropTruncate(om::kCodeField, 0);
    }
    cardAdd(Window, source);
}

}  // namespace

const OtherYearPickers& OtherYearPickersStandard() {
    // These pickers are built once on first use and shared by every call that takes the default.
    static const OtherYearPickers pickers = {
        [](int InstanceId, std::string& Year) { return ImpYExecute(InstanceId, "", Year); },
        [](int InstanceId, const std::string& Year, om::TOmBase& Record) {
            return ImpoExecute(InstanceId, "", Year, Record);
        }};
    return pickers;
}

void OtherYearAdd(TFormGard& Window, const OtherYearPickers& Pickers) {
    om::LogWrite(0, "Добавление из другого года..."_cp);
    otherYearRun(Window, Pickers);
    om::LogWrite(0, "Добавление из другого года завершено"_cp);
}

}  // namespace rost16a
