/*
 * Makes the card index's instance records and its card journal, picks the period dialogs' book
 * date, and finds records by id.
 */
#include "HeadVar.h"

#include "GardRob.h"
#include "cards/YearBook.h"
#include "editor/FormGardCard.h"
#include "window/CardJournal.h"

namespace rost16a {

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew() { return std::make_unique<THeadVarItem>(); }

std::unique_ptr<TGardRob> THeadVarItem::CardRobNew() { return std::make_unique<TGardRob>(); }

// Built on first use; its lambdas capture this, which holds because the record owns the journal.
const fw::GardJournal& THeadVarItem::Journal() {
    if (!journal_) {
        journal_ = std::make_unique<fw::GardJournal>(CardJournal());
        journal_->RobNew = [this] { return std::unique_ptr<fw::TGardRob>(CardRobNew()); };
        journal_->CardFormNew = [this](ui::Component* Owner) -> fw::TFormGardRob* {
            return new TFormGardCard(Owner, Features());
        };
    }
    return *journal_;
}

// An empty Start, or a build with BooksOnYearStart, gives the working year's start; otherwise
// Start as given.
std::string THeadVarItem::BookDate(const std::string& Start) const {
    return Start.empty() || Features().BooksOnYearStart ? fw::YearStartYMD(Year) : Start;
}

THeadVarItem* HeadVarItemGet(std::int32_t id) { return fw::HeadVarItemGetAs<THeadVarItem>(id); }

THeadVarItem* HeadVarItemActive(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    // A record counts as active only while AlarmCount is above zero.
    return item && item->AlarmCount > 0 ? item : nullptr;
}

fw::TGardUse* ActiveCards(std::int32_t id) {
    THeadVarItem* item = HeadVarItemActive(id);
    return item ? item->GardUse.get() : nullptr;
}

}  // namespace rost16a
