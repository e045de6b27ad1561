/*
 * Brings a year's card base up to date by one-time conversions. ConversionsPendingRun checks each
 * conversion's marker in order and calls ConversionRun for each one that is missing. ConversionRun
 * opens the base and checks the marker again. Then recordsConvert walks the groups and cards after
 * the system records and hands each card to its converter from cardConvert. The marker is written
 * only after the base has closed, so an interrupted run leaves no marker and the conversion runs
 * again at the next opening.
 */
#include "Conversions.h"

#include <functional>
#include <memory>

#include "cards/YearBook.h"
#include "db/OmBase.h"
#include "dialogs/Wait.h"
#include "files/OmFile.h"
#include "os/files.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

constexpr fw::Field kCategory = "ПКат"_fld;
// Property that Modify00 writes on each card it recodes and Modify01 removes again.
const std::string kCategoryMark = "~ПКат~"_cp;
const std::string kCategoryBook = "Category.OmB";

// The walk over the cards of one conversion.
struct Walk {
    THeadVarItem& item;
    om::TOmBase& base;
    om::TFormWait& wait;
    // Prefix of every log line about the card, e.g. " 3/120" for the third of 120 records.
    std::string counter;  // " position/count"
    // True while nothing went wrong with the card's rewrite.
    bool rewrite() { return base.RecordUpdate(); }
};

using CardConvert = std::function<bool(Walk&)>;

std::string trimmedValue(const om::TOmBase& base, std::string_view field) {
    return om::StrTrim(base.ValueGet(field, ""));
}

// New category codes: the old code's name in the category module, the entry
// of that name in the year's category book, and its code.
bool categoryRecode(Walk& w) {
    om::TOmBase& base = w.base;
    // A card that already carries the mark was recoded by an earlier run that stopped before its
    // marker was written; recoding it again would treat the new code as an old one.
    if (base.PropFind(kCategoryMark)) {
        om::LogWrite(0, w.counter + " категория уже изменена"_cp);
        return true;
    }
    const std::string old = base.ValueGet(kCategory, "");
    const std::string oldName = w.item.Zami08a->FindNameOf(old, "");
    const std::string book = w.item.SystemFolder + kCategoryBook;
    std::string k;
    // The lookup's own result is not checked; what decides is the code read for k on the next
    // line.
    static_cast<void>(w.item.Xano10a->FindKOfPeriodName(book, fw::YearStartYMD(w.item.Year), oldName, "", k));
    const std::string code = w.item.Xano10a->FindKodOf(book, k, "");
    // A code the books do not know stays: removing it would lose the
    // employee's category.
    const bool kept = code.empty() && !om::StrTrim(old).empty();
    base.ValueSet(kCategory, kept ? old : code);
    // Keeps the old code on the card, e.g. old "02" gives the value 1 "02", until Modify01 drops
    // it.
    base.ValueSet(kCategoryMark, "1 \"" + old + "\"");
    const std::string fullName = om::StrTrim(base.ValueGet("ФФ"_fld, "") + " " + base.ValueGet("ФИ"_fld, "") + " " +
                                             base.ValueGet("ФО"_fld, ""));
    // One log line per card: the card's code, personnel number, full name, the old code and name,
    // and the new key, code and name from the book.
    const std::string line = "(" + base.ValueGet("К"_fld, "") + ")ФИО=("_cp + base.ValueGet("ФН"_fld, "") + ")\"" +
                             fullName + "\" Старая категория=("_cp + old + ")=\"" + oldName +
                             "\" Новая категория=("_cp + k + ")=\"" + code + "\"-\"" +
                             w.item.Xano10a->FindNameOf(book, k, "") + "\"";
    om::LogWrite(0, " " + line);
    w.wait.TextSet(line);
    if (kept)
        om::LogWrite(0, w.counter + " ВНИМАНИЕ! Категория ("_cp + old +
                            ") не найдена в справочнике, код оставлен без изменения"_cp);
    return w.rewrite();
}

bool categoryMarkDrop(Walk& w) {
    // Empties the mark on each card, whatever its value.
    w.base.PropTruncate(kCategoryMark, 0);
    om::LogWrite(0, w.counter);
    return w.rewrite();
}

// The single value Source becomes the open period line Code, First, Last
// from the first day of the year, unless the card has such lines already.
CardConvert periodFromValue(fw::Field Source, fw::Field Code, fw::Field First, fw::Field Last) {
    return [=](Walk& w) {
        om::TOmBase& base = w.base;
        // A card that already has period lines in Code is left as it is; one with an empty Source
        // gets no line either. Both are still rewritten.
        if (!base.PropFind(Code)) {
            const std::string old = trimmedValue(base, Source);
            if (!old.empty()) {
                // All three columns are cleared together, so the new line is the first of each.
                // For example, a category value "3" becomes the line "3", the year's first day,
                // and an open end.
                for (fw::Field column : {Code, First, Last}) base.PropTruncate(column, 0);
                base.PropAdd(Code, old);
                base.PropAdd(First, fw::YearStartYMD(w.item.Year));
                base.PropAdd(Last, " ");  // an open end
                om::LogWrite(0, w.counter);
            }
        }
        return w.rewrite();
    };
}

const CardConvert& cardConvert(int n) {
    // Built once; the position in this table is the conversion's number, so N must lie from 0 to
    // kConversionCount - 1.
    static const CardConvert converts[kConversionCount] = {
        categoryRecode,
        categoryMarkDrop,
        periodFromValue(kCategory, "ПКа"_fld, "ПК1"_fld, "ПК2"_fld),
        periodFromValue("ФС"_fld, "ФСк"_fld, "ФС1"_fld, "ФС2"_fld),
    };
    return converts[n];
}

int recordsCount(om::TOmBase& base, int systemCount) {
    // Counts the same RecordNext steps that the walk takes after RecordGo, so the progress bar
    // reaches its maximum exactly at the last record.
    int count = 0;
    if (base.RecordGo(systemCount))
        while (base.RecordNext()) ++count;
    return count;
}

// Every group and card after the system records; false at the first card
// that could not be rewritten or at a file error.
bool recordsConvert(THeadVarItem& item, om::TOmBase& base, om::TFormWait& wait, const CardConvert& convert) {
    const int systemCount = item.GardUse->SystemCount;
    const int count = recordsCount(base, systemCount);
    wait.ProgressSet(0, count, 0);
    // Goes back to the same start after counting.
    if (!base.RecordGo(systemCount)) return false;
    int position = 0;
    std::string code;
    while (base.RecordNext()) {
        wait.ProgressStep(1);
        ++position;
        Walk walk{item, base, wait, " " + om::IntToText(position) + "/" + om::IntToText(count)};
        // A record without the code field is taken as a group: it is logged and neither edited nor
        // converted.
        if (!base.RecordValueRead("К"_fld, code)) {
            om::LogWrite(0, walk.counter + " ГРУППА"_cp);
            continue;
        }
        // The first failure stops the walk. The cards after it stay unconverted and no marker is
        // written, so the next run goes over all cards again.
        if (!base.RecordEdit() || !convert(walk)) return false;
    }
    // The loop also ends on a read error, which only the base's error state tells apart from the
    // end of the records.
    return base.Error().Ok();
}

// The marker's content is the current date and time. A marker that failed to write is deleted, so
// a partial file never counts as a finished conversion.
bool markerWrite(const std::string& name) {
    om::TD_Class now;
    now.NowSet();
    om::TOmFile marker;
    marker.FileNameSet(name);
    marker.FileCreate();
    marker.FileOpen();
    marker.StrWrite(now.Text());
    marker.FileCloseChecked();
    const bool ok = marker.Error().Ok();
    marker.FileClose();
    if (!ok) os::deleteFile(name);
    return ok;
}

}  // namespace

// N 2 gives "Modify02".
std::string ConversionName(int N) { return "Modify0" + om::IntToText(N); }

std::string ConversionMarker(const THeadVarItem& Item, int N) { return Item.YearFolder + ConversionName(N) + "._OK"; }

bool ConversionRun(THeadVarItem& Item, int N) {
    const std::string name = "\"" + ConversionName(N) + "\"";
    om::LogWrite(0, "Модификация "_cp + name + "...");
    auto wait = om::WaitFormCreate(nullptr);
    wait->show();
    bool done = false;
    {
        om::TOmBase base;
        base.FileNameSet(Item.GardUse->FileName());
        if (base.BaseOpen()) {
            const std::string marker = ConversionMarker(Item, N);
            // Another instance may have converted the cards while this one
            // waited for the base.
            done = os::fileExists(marker) || recordsConvert(Item, base, *wait, cardConvert(N));
            // The close must succeed before the marker is written; a failed close leaves the
            // conversion not done.
            const bool closed = base.BaseClose();
            // When another instance had already written the marker, the walk is skipped and no
            // second marker is written.
            done = done && closed && (os::fileExists(marker) || markerWrite(marker));
        }
    }
    wait->hide();
    wait.reset();
    om::LogWrite(0, "Модификация "_cp + name + (done ? " выполнена"_cp : " НЕ выполнена"_cp));
    return done;
}

bool ConversionsPendingRun(THeadVarItem& Item) {
    om::LogWrite(1, "Проверка необходимости преобразования БД..."_cp);
    bool done = true;
    // Runs in index order and stops at the first failure; the conversions after it are not tried
    // in this run.
    for (int n = 0; n < kConversionCount && done; ++n) {
        if (os::fileExists(ConversionMarker(Item, n))) continue;
        om::LogWrite(0, "Требуется преобразование \""_cp + ConversionName(n) + "\"");
        done = ConversionRun(Item, n);
    }
    om::LogWrite(1, "Проверка необходимости преобразования БД завершена"_cp);
    if (done) return true;
    om::LogWrite(0, "Работа не может быть продолжена без преобразования"_cp);
    // The box is shown only after the whole check has been logged, and the caller gets false after
    // the user closes it.
    om::MessageCancel("Внимание!"_cp,
                      "\rНе выполнено преобразование картотеки!\rРабота не может быть продолжена!\r"_cp
                      "\rПопытайтесь повторно открыть картотеку.\rЕсли ошибка повторяется,"_cp
                      "\rсообщите обслуживающему персоналу.\r"_cp,
                      "Завершить"_cp);
    return false;
}

}  // namespace rost16a
