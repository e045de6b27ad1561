// One update run of the download or disk module: the lists of every
// package set, obsolete packages, the description of every new package,
// the move of every fetched package to Source, the messages and the start
// of the install module. What a module fetches from where is its TRunSource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RunMessages.h"
#include "UpdateItem.h"
#include "UpdateWait.h"
#include "update/Parsers.h"
#include "update/UpdateFolders.h"

namespace upd {

struct TRunContext {
    const TUpdateItem& Item;
    UpdateFolders Folders;
    TUpdateWait& Wait;
    TRunMessages Messages;
    std::vector<std::string> AllLines;  // each distinct list line once, in the order met
    bool Success = false;
};

enum class ListFetchResult { Loaded, Missing, Abandoned };

class TRunSource {
public:
    virtual ~TRunSource() = default;

    // The base address, ending with its separator.
    virtual std::string BaseOf(const TUpdateItem& Item) const = 0;
    // Brings the list archive Archive of Base into In + Archive.
    virtual ListFetchResult ListFetch(TRunContext& Run, const std::string& Base, const std::string& Archive) = 0;
    // Whether the package's place at the base address exists; a missing one
    // has failed the run's success with its message.
    virtual bool PackagePlaceCheck(TRunContext& Run, const ListLine& Line) = 0;
    // Where the package's description archive comes from.
    virtual std::string DescriptionSourceOf(TRunContext& Run, const ListLine& Line) = 0;
    // Brings it into Target; true when it arrived with the listed size.
    virtual bool DescriptionFetch(TRunContext& Run, const ListLine& Line, const std::string& Target) = 0;
    // The wizard between the descriptions and the preparation.
    virtual void PackagesChoose(TRunContext& Run) = 0;
};

// The set names of Execute: the trimmed, non-empty lines of App +
// "Pelmora.set"; those of ExecuteSelf: the service's own set.
std::vector<std::string> PackageSets(const std::string& App);
std::vector<std::string> SelfPackageSets();

bool UpdateRun(const TUpdateItem& Item, const std::vector<std::string>& Sets, TRunSource& Source);

// The body of Execute (the configured sets) and ExecuteSelf (the service's
// own): the run of a live instance, guarded; false for another id.
bool UpdateRunExport(const char* ExportName, std::int32_t Id, bool Self, TRunSource& Source);

}  // namespace upd
