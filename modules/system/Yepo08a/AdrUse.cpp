#include "AdrUse.h"

#include <array>
#include <utility>

#include "text/cp1251.h"
#include "ui/ui.h"

namespace yepo08a {

namespace {

// Probes of the halving searches. The tables are not expected to hold
// deleted or unreadable records, but where they do a probe takes the live
// record nearest to the one wanted, strictly between the bounds, so that
// every probe narrows the range and the search ends.
class Prober {
public:
    explicit Prober(om::TOzBase& table) : table_(table), code_(table.FieldIndex("CODE")) {}

    // The live record nearest to n with lo < record < hi, read; 0 when none.
    int Nearest(int n, int lo, int hi) {
        auto inside = [&](int k) { return k > lo && k < hi; };
        for (int d = 0; n + d < hi || n - d > lo; ++d) {
            if (inside(n + d) && RecordLive(table_, n + d)) return n + d;
            if (d > 0 && inside(n - d) && RecordLive(table_, n - d)) return n - d;
        }
        return 0;
    }
    int First() { return Nearest(1, 0, table_.RecordCount + 1); }
    int Last(int after) { return Nearest(table_.RecordCount, after, table_.RecordCount + 1); }

    // CODE of the record read last.
    std::string Code() const { return table_.ValueGet(code_); }

private:
    om::TOzBase& table_;
    int code_;
};

// The code less its variant.
std::string objectOf(const std::string& code) { return om::StrDropRight(code, 2); }

// The bounds of the records whose CODE begins with the prefix: the first and
// the last such record, or bounds around the place where they would stand,
// or the whole table when the prefix lies outside it. The search starts
// from the first and the last live record.
class PrefixRange {
public:
    PrefixRange(om::TOzBase& table, const std::string& prefix) : probe_(table), prefix_(prefix) {}

    std::pair<int, int> Find(int count) {
        int lo = probe_.First();
        if (lo == 0) return {1, 0};
        std::string sLo = head(), sHi = sLo;
        int hi = probe_.Last(lo);
        if (hi == 0) hi = lo;
        else sHi = head();
        for (;;) {
            if (sLo == prefix_ && sHi == prefix_) break;
            if (sLo > prefix_ || sHi < prefix_) return {1, count};
            const int mid = probe_.Nearest(lo + (hi - lo) / 2, lo, hi);
            if (mid == 0) break;
            const std::string sMid = head();
            bool moved = false;
            if (sMid < prefix_ && sLo < prefix_) {
                lo = mid, sLo = sMid, moved = true;
            } else if (sMid > prefix_ && sHi > prefix_) {
                hi = mid, sHi = sMid, moved = true;
            } else if (sMid == prefix_) {
                if (sLo < prefix_) lo = firstOf(lo, mid);
                if (sHi > prefix_) hi = lastOf(mid, hi);
                break;
            }
            ui::application().processMessages();
            if (!moved || hi <= lo) break;
        }
        return {lo, hi};
    }

private:
    // The prefix-long head of the CODE just read.
    std::string head() const { return om::StrLeft(probe_.Code(), int(prefix_.size())); }

    // lo lies before the prefix, mid in it: the first record in it.
    int firstOf(int lo, int mid) {
        while (lo + 1 < mid) {
            const int m = probe_.Nearest(lo + (mid - lo) / 2, lo, mid);
            if (m == 0) break;
            (head() < prefix_ ? lo : mid) = m;
            ui::application().processMessages();
        }
        return mid;
    }
    // mid lies in the prefix, hi after it: the last record in it.
    int lastOf(int mid, int hi) {
        while (mid + 1 < hi) {
            const int m = probe_.Nearest(mid + (hi - mid) / 2, mid, hi);
            if (m == 0) break;
            (head() > prefix_ ? hi : mid) = m;
            ui::application().processMessages();
        }
        return mid;
    }

    Prober probe_;
    const std::string& prefix_;
};

}  // namespace

TADR_Use::TADR_Use(TLevel Level) : Level(Level) { CodeOfFieldIgnoresCase = true; }

void TADR_Use::FileNameSet(const std::string& Name) {
    TDBF_Use::FileNameSet(Name);
    Found = {};
}

bool TADR_Use::RecordFind(const std::string& Key, const std::string& FieldName, TFound& Found,
                          std::string& FieldValue) {
    if (FileName.empty()) return false;
    om::TOzBase t;
    t.NameAssign(FileName);
    if (!t.Open()) return false;
    const int fName = t.FieldIndex("NAME"), fAbbr = t.FieldIndex("SOCR"), fIndex = t.FieldIndex("INDEX");
    const int fField = FieldName.empty() ? 0 : t.FieldIndex(FieldName);
    const std::string target = Key + "00";
    Prober probe(t);
    bool taken = false;
    TFound found;
    std::string value;
    // Takes the record just read when it is of Key; true when it is the
    // principal one, which ends the search.
    auto take = [&] {
        found = {probe.Code(), t.ValueGet(fName), t.ValueGet(fAbbr), t.ValueGet(fIndex)};
        value = t.ValueGet(fField);
        taken = true;
        return found.Code == target;
    };
    int lo = probe.First();
    const std::string codeLo = probe.Code();
    bool going = lo != 0;
    if (going && objectOf(codeLo) == Key) {
        take();
        going = false;
    }
    int hi = going ? probe.Last(lo) : 0;
    going = going && hi != 0;
    if (going) {
        const int c = objectOf(probe.Code()).compare(Key);
        going = c == 0 ? !take() : c > 0;
    }
    // A key before the first record ends here, without halving.
    while (going && codeLo < target && lo + 1 < hi) {
        const int mid = probe.Nearest(lo + (hi - lo) / 2, lo, hi);
        if (mid == 0) break;
        const int c = objectOf(probe.Code()).compare(Key);
        if (c == 0) {
            if (take()) break;
            hi = mid;
        } else if (c < 0) {
            lo = mid;
        } else {
            hi = mid;
        }
        ui::application().processMessages();
    }
    const bool clean = t.Close();
    if (!taken || !clean) return false;
    Found = found;
    FieldValue = value;
    return true;
}

void TADR_Use::Load() {
    LoadRun([this](om::TOzBase& table) {
        const auto [lo, hi] = Prefix.empty() ? std::pair(1, table.RecordCount)
                                             : PrefixRange(table, Prefix).Find(table.RecordCount);
        for (int n = lo; n <= hi; ++n) {
            if (!table.RecordGo(n)) break;
            if (table.RecordRead() && table.Flag == ' ') LoadRecord(table);
        }
    });
}

std::string TADR_Use::FieldOfCode(const std::string& Code, const std::string& FieldName,
                                  const std::string& Default) {
    // Padded, a code of another width would name another object: "7" is
    // region 70, not 07.
    const bool names = int(Code.size()) == LevelBook(Level).CodeLength;
    const std::string key = LevelKey(Level, Code);
    std::string value;
    static const std::array<std::pair<const char*, std::string TFound::*>, 4> kCached = {{
        {"CODE", &TFound::Code}, {"NAME", &TFound::Name}, {"SOCR", &TFound::Abbr}, {"INDEX", &TFound::Postcode}}};
    for (const auto& [name, field] : kCached) {
        if (FieldName != name) continue;
        if (!names) return {};
        if (objectOf(Found.Code) != key) RecordFind(key, {}, Found, value);
        return Found.*field;
    }
    return names && RecordFind(key, FieldName, Found, value) ? value : Default;
}

std::string TADR_Use::CodeOfNameSocr(const std::string& Prefix, const std::string& Name,
                                     const std::string& Abbreviation, const std::string& Default) {
    std::string code = Default;
    if (!FileName.empty())
        TableScan(FileName, [&](om::TOzBase& t) {
            const std::string c = t.ValueGetByName("CODE");
            if (!c.starts_with(Prefix) || om::upperText(t.ValueGetByName("NAME")) != Name ||
                om::upperText(t.ValueGetByName("SOCR")) != Abbreviation)
                return false;
            code = c;
            return true;
        });
    return LevelOwnCode(Level, code);
}

}  // namespace yepo08a
