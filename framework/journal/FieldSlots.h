// The fields a list reads from each record, each at a slot of its own, and
// the first value of each found in one pass over a record's properties:
// the columns then take their values by slot instead of searching the
// record once for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/NameTable.h"
#include "db/PropList.h"

namespace fw {

class FieldSlots {
public:
    // The slot of Name, a new one when it has none yet.
    int Add(std::string_view Name) { return names_.add(Name); }
    int Find(std::string_view Name) const { return names_.find(Name); }  // -1 when none
    // Find for the name of a property of a list, read in one load.
    int FindProp(std::string_view Name) const { return names_.findFollowed(Name); }
    int Count() const { return names_.count(); }

    // The first value of each slot's field in Record (empty when it has
    // none: a stored value is never empty) into First; each value of the
    // field at slot Every goes to OnEvery as well. The views point into
    // Record.
    template <class EveryValue>
    void Fill(const om::PropList& Record, std::vector<std::string_view>& First, int Every, EveryValue OnEvery) const {
        First.assign(std::size_t(Count()), std::string_view());
        for (const om::Prop& prop : Record.props()) {
            const int slot = FindProp(prop.name);
            if (slot < 0) continue;
            if (slot == Every) OnEvery(std::string_view(prop.value));
            std::string_view& first = First[std::size_t(slot)];
            if (first.empty()) first = prop.value;
        }
    }

private:
    om::NameTable names_;
};

}  // namespace fw
