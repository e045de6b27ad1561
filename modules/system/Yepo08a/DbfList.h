// The address module's readers that fill pick lists (dbflists/DbfList.h).
#pragma once

#include "AdrUse.h"
#include "DbfUse.h"
#include "DbfView.h"
#include "dbflists/DbfList.h"

namespace yepo08a {

using fw::TDListUse;
using TDCznList = TDListUse<TDCznUse>;
using TDShtList = TDListUse<TDShtUse>;
using TDLevelList = TDListUse<TADR_Use>;

}  // namespace yepo08a
