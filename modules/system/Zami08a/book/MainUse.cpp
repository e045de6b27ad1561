/*
 * Defines the category schema. System record 1 gets the column titles, messages get a category
 * word by grammatical case, and each card gets a caption. CategoryPeriod names the П1/П2 pair used
 * by date searches.
 */
#include "MainUse.h"

#include "CategoryFields.h"
#include "strings/OmSys.h"

namespace zami {

namespace {

// Holds twelve word forms. WordFormOf picks one by the Case that ItemWord passes on.
constexpr om::WordForms kCategoryWords = {
    "категория"_cpv, "категории"_cpv, "категории"_cpv,  "категорию"_cpv, "категорией"_cpv,  "категории"_cpv,
    "категории"_cpv, "категорий"_cpv, "категориям"_cpv, "категории"_cpv, "категориями"_cpv, "категориях"_cpv,
};

std::string quoted(const om::TOmBase& Base, std::string_view Field) { return om::StrQuoted(Base.ValueGet(Field, "")); }

}  // namespace

void TMainUse::SystemRecordFill(om::TOmBase& Base, int N) {
    TOmBUseIt::SystemRecordFill(Base, N);
    // Only system record 1 gets the field titles. Every other system record keeps what the base
    // class filled in.
    if (N != 1) return;
    Base.ValueSet(kName, "Наименование"_cpv);
    Base.ValueSet(kKod, "Код"_cpv);
    Base.ValueSet(kRem, "Комментарий"_cpv);
    Base.ValueSet(kStart, "Период (начало)"_cpv);
    Base.ValueSet(kEnd, "Период (конец)"_cpv);
}

std::string TMainUse::ItemWord(int, int Case) { return om::WordFormOf(kCategoryWords, Case); }

std::string TMainUse::ItemCaption(int, om::TOmBase& Base) {
    // The caption is the quoted code, ": ", the quoted name, a "\r" line break and then the quoted
    // comment. An empty comment still adds its quotes.
    return quoted(Base, kKod) + ": " + quoted(Base, kName) + "\r" + quoted(Base, kRem);
}

const fw::TPeriodFields& CategoryPeriod() {
    // The pair is built once on the first call, and every caller gets the same object.
    static const fw::TPeriodFields bounds{std::string(kStart), std::string(kEnd)};
    return bounds;
}

}  // namespace zami
