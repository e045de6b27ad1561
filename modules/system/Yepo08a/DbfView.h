// The address module's pick lists, on the framework's dBase list
// (dbflists/DbfView.h).
#pragma once

#include <string>
#include <vector>

#include "AdrUse.h"
#include "DbfUse.h"
#include "Levels.h"
#include "dbflists/DbfView.h"

namespace yepo08a {

using fw::TDBF_View;

// Countries: code and name, searched by code.
class TDCznView : public TDBF_View {
public:
    using TDBF_View::TDBF_View;
    void RecordRowAdd(om::TOzBase& Table) override;

protected:
    std::vector<fw::TOmColLiColumn> Columns() const override;
};

// Abbreviations of one level.
class TDShtView : public TDBF_View {
public:
    using TDBF_View::TDBF_View;
    void RecordRowAdd(om::TOzBase& Table) override;

    std::string LevelText = "1";

protected:
    std::vector<fw::TOmColLiColumn> Columns() const override;
};

// The objects of one address level (region to street) under the codes the
// list was opened with. A row's code is the object's joined code; its
// variant, when not "00", is shown after a colon.
class TDLevelView : public TDBF_View {
public:
    TDLevelView(ui::WinControl* Panel, TLevel Level);

    void RecordRowAdd(om::TOzBase& Table) override;
    void LoadStart(om::TOzBase& Table) override;
    void ProgressShow(om::TOzBase& Table) override;

    const TLevel Level;
    std::string AbbrFilter;  // upper case; empty keeps every abbreviation
    TAddressCodes Opened;    // the country and the higher codes
    std::string FileStem;    // classifier folder + level prefix + country: a region's table is FileStem + region + ".dbf"

protected:
    std::vector<fw::TOmColLiColumn> Columns() const override;
    // Below the region level with no region chosen ("00"): the tables of
    // every region that has one, then the table the reader names.
    void ReaderLoad() override;

private:
    int fCode_ = 0, fName_ = 0, fAbbr_ = 0, fIndex_ = 0;
};

}  // namespace yepo08a
