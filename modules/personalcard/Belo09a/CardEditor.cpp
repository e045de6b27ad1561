/*
 * Builds the T-2GS(MS) card editor from the shared personal-card pages, supplying only what this
 * form differs in: its post, service and awards captions, the two civil-service length rows
 * "Slujba" and "Doplata", and its degree and rank edit names.
 */
#include "CardEditor.h"

#include "personalcard/CardPages.h"
#include "text/cp1251.h"

namespace belo09a {

using om::operator""_cp;

fw::EditorLayout CardEditor() {
    using namespace personalcard;
    // DegreeEdit and RankEdit must stay equal to the names CardFields in CardRecord.cpp gives, or
    // the record would bind edits the pages never made.
    return CardPages({
        .PostCaption = "&2. Должность"_cp,
        .ServiceCaption = "&3. Стаж работы "_cp,
        .Service = {CardHeading("LabelSlujbaTitle", "СТАЖ ГОСУДАРСТВЕННОЙ МУНИЦИПАЛЬНОЙ СЛУЖБЫ:"_cp),
                    CardServiceRow("для надбавки за выслугу лет"_cp, "Slujba"),
                    CardServiceRow("для доплаты к пенсии"_cp, "Doplata")},
        .DegreeCaption = "Ученая степень"_cp,
        .DegreeEdit = "EditUchenStep",
        .RankEdit = "EditZvan",
        .AwardsCaption = "&2. Государственные и ведомственные награды, почетные звания"_cp,
    });
}

}  // namespace belo09a
