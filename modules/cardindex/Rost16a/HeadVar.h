// The card index's instance record: beside the folders of every instance
// (fw::THeadVarItem), the objects its first Alarm makes for the working year
// and frees at the last Retreat: the card schema (the year's Main.OmB), the
// settings schema (the year's Init.OmB), the bindings of the four system
// modules the card-index window needs, and one binding of each document and
// journal-list module, in the order of fw::DocModules().
//
// The folder fields carry the framework's names: ProgramFolder is the
// program folder (PathApp), DataRoot the shared data folder (PathData),
// LocalFolder the per-machine folder (PathLocal), DllFolder, SystemFolder,
// ARusFolder, CorixFolder, LocalData (PathIniM), SharedData (PathIniD),
// LocalSettingsFile (FileIniM), SharedSettingsFile (FileIniD), RtfFolder
// (PrnPath) and YearFolder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CardFeatures.h"
#include "bindings/DocModules.h"
#include "check/CheckRules.h"
#include "bindings/Gumo08a.h"
#include "bindings/Xano10a.h"
#include "bindings/Yepo08a.h"
#include "bindings/Zami08a.h"
#include "cards/RunModules.h"
#include "journal/GardJournal.h"
#include "journal/GardUse.h"
#include "plugin/HeadVar.h"

namespace rost16a {

class TFormGard;
class TGardRob;

struct THeadVarItem : fw::THeadVarItem {
    std::unique_ptr<fw::TGardUse> GardUse;  // the cards and groups of the year
    std::unique_ptr<fw::TIniDUse> IniDUse;  // the card editor's remembered data
    // Made at the first Alarm, loaded by each run of the card-index window.
    std::unique_ptr<fw::TDllZami08a> Zami08a;  // categories
    std::unique_ptr<fw::TDllGumo08a> Gumo08a;  // service periods
    std::unique_ptr<fw::TDllYepo08a> Yepo08a;  // addresses
    std::unique_ptr<fw::TDllXano10a> Xano10a;  // reference books
    // Loaded at the first Alarm when their files are found; each use is
    // bracketed by the module's Alarm and Retreat.
    std::vector<std::unique_ptr<fw::TDllDocModule>> Docs;
    // The last data set of QKDataset2NBF16Calculate, fetched by the caller
    // once it has asked for its length.
    std::string Dataset2;

    // What a build of the card index varies: the system modules of the
    // window's run in their order, what the window adds once made, what its
    // commands do beyond the card index's own, its card check's tests, what
    // its cards carry and its card job.
    virtual std::vector<fw::TRunModule> RunModules();
    virtual void GardFormAdapt(TFormGard&) {}
    virtual void GardControlsUpdate(TFormGard&, bool /*ServicesOn*/) {}
    virtual CardCheckRules CheckRules() const { return {}; }
    // What its cards and their editor carry.
    virtual CardFeatures Features() const { return {}; }
    // The date the card editor's period dialogs ask their books on: the
    // period's start (YYYYMMDD), or 1 January of the working year when
    // there is none or the build asks its books on that day whatever the
    // period.
    std::string BookDate(const std::string& Start) const;
    // The card job of the instance's windows.
    virtual std::unique_ptr<TGardRob> CardRobNew();

    // The card list of the instance's windows: the card index's, its job
    // made by CardRobNew.
    const fw::GardJournal& Journal();

private:
    std::unique_ptr<fw::GardJournal> journal_;
};

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew();
// The record of that id, or none.
THeadVarItem* HeadVarItemGet(std::int32_t id);
// The same, only between the first Alarm and the last Retreat.
THeadVarItem* HeadVarItemActive(std::int32_t id);
// The card schema of that record, or null.
fw::TGardUse* ActiveCards(std::int32_t id);

// The first Alarm: the folders, in order, stopping at the first that cannot
// be entered or made; then the objects. A document module older than
// fw::kDocVersionMin (or without a version) fails the objects after a log
// line and a box that name its file.
[[nodiscard]] bool HeadVarFoldersMake(std::int32_t id);
[[nodiscard]] bool HeadVarObjectsCreate(std::int32_t id);
// The last Retreat, or a failed first Alarm: frees whatever was made. True.
bool HeadVarObjectsFree(std::int32_t id);

}  // namespace rost16a
