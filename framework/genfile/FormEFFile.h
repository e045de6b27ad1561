// TFormEFFile: the window that shows a generated file's lines. Once shown,
// its timer starts the window's work (Run, nothing here) with the progress
// panel up; the user may then save the lines, into a folder or onto one of
// the machine's disks, under the name the window prescribes. A window that
// only reports (an import's protocol) hides the save buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/OmForm.h"

namespace fw {

// What the save commands ask of the user: the folder and the name to save
// under. Execute, when set, lets the user change both and answers whether
// to save; without it the file goes where it was prepared.
struct TSaveDialog {
    std::string Filter;
    std::string InitialDir;
    std::string FileName;  // a full name once executed
    std::function<bool(TSaveDialog&)> Execute;
};

class TFormEFFile : public om::TOmFormMain {
public:
    explicit TFormEFFile(ui::Component* Owner = nullptr);

    // The window's lines, as shown.
    virtual std::vector<std::string> LinesGet() const;
    // Writes the lines into the dialog's file; Confirm shows the success.
    // A failed write is told and gives false.
    virtual bool FileWrite(const std::vector<std::string>& Lines, bool Confirm);
    // Asks where to save and saves there, always under the prescribed name.
    virtual bool SaveAs();
    // The dialog starts in Folder with the prescribed name (none here).
    virtual void SaveDialogPrepare(const std::string& Folder);
    virtual void ProgressReset();
    // The window's work, run once the window shows.
    virtual void Run() {}
    // The drive menu built, then the window shown modally.
    virtual int DiskMenuFill();

    void LineAdd(const std::string& Line);

    // Handlers.
    void FormShow();
    void TimerActivateTimer();
    void BitBtnSaveClick();
    void BitBtnSaveAClick();
    void DiskItemClick(const std::string& Root);

    ui::Memo* MemoFile;
    ui::Panel *PanelProgress, *PanelButtons;
    ui::Gauge* GaugeProgress;
    ui::Label* LabelProgress;
    ui::GlyphButton *BitBtnSaveA, *BitBtnSave, *BitBtnFNTaxDoc, *BitBtnCancel;
    TSaveDialog SaveDialog1;
    std::string ProgramFolder;  // where "Сохранить" starts; the current folder when empty
    ui::Timer* TimerActivate;
    ui::PopupMenu* PopupMenu1;

private:
    void progressCreate();
    void buttonsCreate();
};

// The roots a file can be saved onto: "/" and the mount points of the
// machine's other disks (under /media and /mnt), each with a final "/".
std::vector<std::string> DiskRoots();

// A full file name for a box: cut into lines of at most 40 characters,
// each break after the last separator or underscore within the 40, the
// lines joined by "\r".
std::string FileNameBroken(const std::string& Name);

}  // namespace fw
