// Where the disk module fetches from: a folder of an update disk, each
// package in the sub-folder its FROM value names. Every fetch is a copy.
#pragma once

#include "UpdateFrame/UpdateRun.h"

namespace upd {

class TDiskSource : public TRunSource {
public:
    std::string BaseOf(const TUpdateItem& Item) const override;
    ListFetchResult ListFetch(TRunContext& Run, const std::string& Base, const std::string& Archive) override;
    bool PackagePlaceCheck(TRunContext& Run, const ListLine& Line) override;
    std::string DescriptionSourceOf(TRunContext& Run, const ListLine& Line) override;
    bool DescriptionFetch(TRunContext& Run, const ListLine& Line, const std::string& Target) override;
    void PackagesChoose(TRunContext& Run) override;

private:
    std::string folderOf(const TRunContext& Run, const ListLine& Line) const;
    // Whether the package's FROM folder is on the disk; a missing one is a
    // failure message.
    bool placeFound(TRunContext& Run, const ListLine& Line) const;
};

// A copy with the progress window's gauge over the source's size.
bool CopyShown(TUpdateWait& Wait, const std::string& From, const std::string& To);

}  // namespace upd
