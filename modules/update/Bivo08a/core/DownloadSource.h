// Where the download module fetches from: the update server over HTTP.
#pragma once

#include "UpdateFrame/UpdateRun.h"
#include "http/request.h"

namespace upd {

class TDownloadSource : public TRunSource {
public:
    http::Options Transport;

    std::string BaseOf(const TUpdateItem& Item) const override;
    ListFetchResult ListFetch(TRunContext& Run, const std::string& Base, const std::string& Archive) override;
    bool PackagePlaceCheck(TRunContext&, const ListLine&) override { return true; }
    std::string DescriptionSourceOf(TRunContext& Run, const ListLine& Line) override;
    bool DescriptionFetch(TRunContext& Run, const ListLine& Line, const std::string& Target) override;
    void PackagesChoose(TRunContext& Run) override;
};

// A URL with "/" at its end.
std::string UrlFolder(std::string_view Url);

}  // namespace upd
