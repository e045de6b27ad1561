/*
 * Wraps the inherited card job so that each successful add or edit, and each delete that removed
 * its record, is mirrored into the package's tables. RecordFill keeps a copy of the record going
 * into the card base and the number the editor was loaded with; mirrored clears that copy, runs
 * the inherited step, and writes back only if the step succeeded and a copy was kept. A delete
 * relies on ItemDeleting running before ItemDeleteStart: the first stores the card's number, the
 * second takes it and acts only once the record is gone.
 */
#include "OldGardRob.h"

#include <utility>

#include "CardFill.h"
#include "Rost16a/editor/FormGardCard.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace oldbases {

using om::operator""_cp;

namespace {

const std::string kNumberField = "ФН"_cp;

}  // namespace

// Renumbers is false for adds, so nothing is renumbered. For an edit, renumbering is skipped when
// the number is unchanged; when OldBasesRenumber refuses because the new number belongs to another
// live record, the card is not written at all.
template <class Job>
bool TGardRob::mirrored(bool Renumbers, Job&& Run) {
    // Clearing first keeps a copy left by an earlier, failed run from being mirrored by this one.
    saved_.reset();
    const bool done = Run();
    if (done && saved_) {
        TOldReport report;
        const std::string number = saved_->Card.ValueGet(kNumberField, "");
        const bool renumbered = !Renumbers || saved_->NumberAtLoad == number ||
                                OldBasesRenumber(bases_, saved_->NumberAtLoad, number, report);
        if (renumbered) OldBasesCardWrite(bases_, saved_->Card, report);
        warnOnFailure(report, "Карточка сохранена"_cp);
    }
    saved_.reset();
    return done;
}

void TGardRob::warnOnFailure(const TOldReport& Report, const std::string& Done) {
    if (!Report.Failed) return;
    om::MessageOKTimed("Внимание!"_cp,
                       "\r"_cp + Done + ", но в таблицы пакета \"Окладия\"\rизменения записаны НЕ полностью."_cp +
                           "\rПодробности в журнале.\r"_cp,
                       "OK", 5000);
}

bool TGardRob::ItemAdd(int Kind, std::string& Code, int& ErrorFlags, om::TOmForm* Form, bool Auto) {
    return mirrored(false, [&] { return rost16a::TGardRob::ItemAdd(Kind, Code, ErrorFlags, Form, Auto); });
}

bool TGardRob::ItemEdit(int Kind, std::string& Code, int& ErrorFlags, om::TOmForm* Form, bool Auto) {
    return mirrored(true, [&] { return rost16a::TGardRob::ItemEdit(Kind, Code, ErrorFlags, Form, Auto); });
}

void TGardRob::RecordFill(om::TOmBJobIt& Job, int Kind, om::TOmBase& Base, om::TOmForm* Form, bool Auto) {
    rost16a::TGardRob::RecordFill(Job, Kind, Base, Form, Auto);
    auto* card = dynamic_cast<rost16a::TFormGardCard*>(Form);
    if (Kind != fw::kItemKind || !card) return;
    saved_.emplace();
    saved_->Card.PropListCopy(Base);
    const auto atLoad = card->Data.AtLoad.find(kNumberField);
    saved_->NumberAtLoad = atLoad == card->Data.AtLoad.end() ? std::string() : atLoad->second;
}

void TGardRob::ItemDeleting(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) {
    rost16a::TGardRob::ItemDeleting(Kind, Base, Batch);
    if (Kind == fw::kItemKind) deletedNumber_ = Base.ValueGet(kNumberField, "");
}

void TGardRob::ItemDeleteStart(int Kind, om::TOmBase& Base, om::TOmBCnt* Batch) {
    rost16a::TGardRob::ItemDeleteStart(Kind, Base, Batch);
    // Taken out with exchange so a stored number is used at most once, even when this call returns
    // early.
    const std::optional<std::string> number = std::exchange(deletedNumber_, std::nullopt);
    if (Kind != fw::kItemKind || !number || !ItemRemoved()) return;
    TOldReport report;
    OldBasesItemDeleting(bases_, *number, report);
    warnOnFailure(report, "Карточка удалена"_cp);
}

int TGardRob::EditorExecuteAuto(int Kind, om::TOmForm* Form, bool IsAdd) {
    auto* card = dynamic_cast<rost16a::TFormGardCard*>(Form);
    if (!Row || !card) return rost16a::TGardRob::EditorExecuteAuto(Kind, Form, IsAdd);
    static_cast<void>(rost16a::TGardRob::EditorExecuteAuto(Kind, Form, IsAdd));
    OldCardFill(bases_, *Row, *card, AddressCheck);
    return 1;
}

}  // namespace oldbases
