/*
 * Implements the generated-file window: the constructor lays out the memo, a button panel and a
 * hidden progress panel, and showing the window arms a timer whose first visible tick runs Run
 * once. The save buttons either pop up a menu of disk roots or prepare the dialog in the program's
 * folder; both end in SaveAs, which keeps the prescribed name and hands the memo's lines to
 * FileWrite.
 */
#include "FormEFFile.h"

#include "dbflists/Finally.h"
#include "os/files.h"
#include "os/folders.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr int kButtonWidth = 110, kButtonHeight = 27;
constexpr std::size_t kBoxLineWidth = 40;

// An existing file is opened and cut to zero length rather than recreated; success needs every
// byte written, so a short write also gives false. No lines gives an empty file.
bool linesWrite(const std::string& Name, const std::vector<std::string>& Lines) {
    std::string bytes;
    for (const std::string& line : Lines) bytes += line + "\r\n";
    os::File file;
    const bool opened = os::fileExists(Name) ? file.open(Name, os::Access::ReadWrite) && file.resize(0)
                                             : file.create(Name);
    return opened && file.write(bytes.data(), bytes.size()) == std::int64_t(bytes.size());
}

// Keeps the final slash: "/mnt/usb/a.txt" gives "/mnt/usb/", a name with no slash gives "", and
// nameOf strips exactly that prefix.
std::string folderOf(const std::string& Name) {
    const std::size_t slash = Name.rfind('/');
    return slash == std::string::npos ? std::string() : Name.substr(0, slash + 1);
}

std::string nameOf(const std::string& Name) { return Name.substr(folderOf(Name).size()); }

}  // namespace

std::vector<std::string> DiskRoots() {
    // The root always comes first, then each subfolder of /media/ and /mnt/ in listing order.
    std::vector<std::string> roots = {"/"};
    for (const char* place : {"/media/", "/mnt/"})
        for (const os::FolderEntry& entry : os::listFolder(place))
            if (entry.isFolder) roots.push_back(place + entry.name + "/");
    return roots;
}

std::string FileNameBroken(const std::string& Name) {
    std::string broken, rest = Name;
    // Each pass cuts just after the last '/', '\\' or '_' among the first 40 characters, else at
    // 40: a 50-character name with '/' at index 30 gives a 31-character line and a 19-character
    // rest. Every cut takes at least one character, so the loop ends.
    while (rest.size() > kBoxLineWidth) {
        const std::size_t mark = rest.find_last_of("/\\_", kBoxLineWidth - 1);
        const std::size_t cut = mark == std::string::npos ? kBoxLineWidth : mark + 1;
        broken += rest.substr(0, cut) + "\r";
        rest.erase(0, cut);
    }
    return broken + rest;
}

TFormEFFile::TFormEFFile(ui::Component* Owner) : om::TOmFormMain(Owner) {
    setName("FormEFFile");
    setCaption("Сформированный файл"_cp);
    setPosition(ui::poScreenCenter);
    setClientSize(480, 360);
    setConstraints({400, 300, 0, 0});
    buttonsCreate();
    progressCreate();
    MemoFile = add<ui::Memo>("MemoFile");
    MemoFile->setAlign(ui::alClient);
    MemoFile->setScrollBars(ui::ssBoth);
    MemoFile->setWordWrap(false);
    MemoFile->setReadOnly(true);
    MemoFile->setHint("Содержимое сформированного файла"_cp);
    SaveDialog1.Filter = "(*.*) Все файлы|*.*"_cp;
    TimerActivate = new ui::Timer(this);
    TimerActivate->setName("TimerActivate");
    TimerActivate->setInterval(100);
    TimerActivate->setEnabled(false);
    TimerActivate->onTimer = [this] { TimerActivateTimer(); };
    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setName("PopupMenu1");
    onShow = [this] { FormShow(); };
}

void TFormEFFile::buttonsCreate() {
    PanelButtons = add<ui::Panel>("PanelButtons");
    PanelButtons->setAlign(ui::alBottom);
    PanelButtons->setBounds(0, 0, clientWidth(), kButtonHeight + 10);
    // Each entry binds a reference to its member pointer, so the loop fills the four button
    // members; buttons sit 116 pixels apart, starting at x 8.
    struct Side {
        ui::GlyphButton*& button;
        const char* name;
        std::string caption, hint;
    };
    const Side sides[] = {
        {BitBtnSaveA, "BitBtnSaveA", "&На диск"_cp, "Записать сформированный файл на диск"_cp},
        {BitBtnSave, "BitBtnSave", "&Сохранить"_cp, "Записать сформированный файл в папку (сохранить файл)"_cp},
        {BitBtnFNTaxDoc, "BitBtnFNTaxDoc", "Штрих-код"_cp, "Просмотр и печать документа со штрих-кодом PDF417"_cp},
        {BitBtnCancel, "BitBtnCancel", "&Закрыть"_cp, "Отказаться от записи файла на диск"_cp},
    };
    int left = 8;
    for (const Side& side : sides) {
        side.button = PanelButtons->add<ui::GlyphButton>(side.name);
        side.button->setBounds(left, 5, kButtonWidth, kButtonHeight);
        side.button->setCaption(side.caption);
        side.button->setHint(side.hint);
        left += kButtonWidth + 6;
    }
    BitBtnSaveA->setDefault(true);
    BitBtnSaveA->onClick = [this] { BitBtnSaveAClick(); };
    BitBtnSave->onClick = [this] { BitBtnSaveClick(); };
    BitBtnFNTaxDoc->setVisible(false);
    BitBtnFNTaxDoc->setEnabled(false);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    // At the right edge, so that the window at its least width still shows it.
    BitBtnCancel->setLeft(PanelButtons->clientWidth() - kButtonWidth - 8);
    BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
}

void TFormEFFile::progressCreate() {
    PanelProgress = add<ui::Panel>("PanelProgress");
    PanelProgress->setAlign(ui::alBottom);
    PanelProgress->setBounds(0, 0, clientWidth(), 29);
    PanelProgress->setVisible(false);
    GaugeProgress = PanelProgress->add<ui::Gauge>("GaugeProgress");
    GaugeProgress->setBounds(8, 4, 250, 21);
    GaugeProgress->setForeColor(ui::clBlue);
    LabelProgress = PanelProgress->add<ui::Label>("LabelProgress");
    LabelProgress->setBounds(266, 7, 200, 16);
    LabelProgress->setCaption({});
}

std::vector<std::string> TFormEFFile::LinesGet() const { return MemoFile->lines().list(); }

void TFormEFFile::LineAdd(const std::string& Line) { MemoFile->lines().add(Line); }

void TFormEFFile::ProgressReset() {
    GaugeProgress->setMinValue(0);
    GaugeProgress->setMaxValue(0);
    GaugeProgress->setProgress(0);
    LabelProgress->setCaption({});
}

// The work is left to the timer, so Run starts after the window has appeared rather than inside
// its show handler.
void TFormEFFile::FormShow() { TimerActivate->setEnabled(true); }

void TFormEFFile::TimerActivateTimer() {
    // While the window is hidden the timer stays on and tries again on the next tick; once it is
    // visible the timer is switched off first, so Run happens once per show.
    if (!visible()) return;
    TimerActivate->setEnabled(false);
    ProgressReset();
    PanelProgress->setVisible(true);
    // However the work ends, the window is left ready for reading.
    Finally ready([this] {
        PanelProgress->setVisible(false);
        ProgressReset();
        MemoFile->setSelStart(0);
        MemoFile->setFocus();
    });
    Run();
}

int TFormEFFile::DiskMenuFill() {
    ui::MenuItem& menu = PopupMenu1->items();
    // The list is copied before removing, since each removal changes the menu's own list; removed
    // items are deleted here.
    for (ui::MenuItem* old : std::vector<ui::MenuItem*>(menu.items())) {
        menu.remove(old);
        delete old;
    }
    int n = 0;
    for (const std::string& root : DiskRoots()) {
        // Items are named MenuDisk1, MenuDisk2 and so on, and each handler keeps its root by
        // value.
        ui::MenuItem* item = menu.addItem("MenuDisk" + std::to_string(++n), root);
        item->setHint("Сохранение на диск "_cp + root);
        item->onClick = [this, root] { DiskItemClick(root); };
    }
    return showModal();
}

void TFormEFFile::SaveDialogPrepare(const std::string& Folder) {
    SaveDialog1.InitialDir = Folder;
    // Any prescribed name has to be put into FileName after this call, which clears it.
    SaveDialog1.FileName.clear();
}

bool TFormEFFile::SaveAs() {
    // The lines are taken before the dialog runs. On entry FileName is the bare prescribed name,
    // and InitialDir is joined to it as is, so the folder needs its final "/".
    const std::vector<std::string> lines = LinesGet();
    os::CurrentFolderKeeper keeper;
    const std::string prescribed = SaveDialog1.FileName;
    SaveDialog1.FileName = SaveDialog1.InitialDir + prescribed;
    // Without Execute there is no dialog and the file goes to the prepared name; a refused dialog
    // saves nothing.
    if (SaveDialog1.Execute && !SaveDialog1.Execute(SaveDialog1)) return false;
    // A changed name is put back in the chosen folder: choosing "/mnt/usb/b.txt" with "a.txt"
    // prescribed saves "/mnt/usb/a.txt", and the user is told.
    if (nameOf(SaveDialog1.FileName) != prescribed) {
        SaveDialog1.FileName = folderOf(SaveDialog1.FileName) + prescribed;
        om::MessageOKTextLast("Внимание!"_cp, "Да"_cp,
                              "\rИмя файла не должно изменяться!\rБудет восстановлено предписанное имя:\r\""_cp +
                                  FileNameBroken(SaveDialog1.FileName) + "\"\r");
    }
    return FileWrite(lines, true);
}

bool TFormEFFile::FileWrite(const std::vector<std::string>& Lines, bool Confirm) {
    const std::string& name = SaveDialog1.FileName;
    if (!linesWrite(name, Lines)) {
        om::MessageOK("Внимание!"_cp,
                      "\rПроизошла ошибка записи файла:\r\""_cp + FileNameBroken(name) +
                          "\"!\r\rПовторите попытку после устранения причин.\r"_cp,
                      "Закрыть"_cp);
        return false;
    }
    if (Confirm)
        om::MessageOK("Сообщение"_cp, "\rФайл:\r\""_cp + FileNameBroken(name) + "\"\rсохранен успешно.\r"_cp, "OK");
    return true;
}

void TFormEFFile::BitBtnSaveClick() {
    // An empty ProgramFolder falls back to the current folder, with the slash that SaveAs needs
    // added.
    SaveDialogPrepare(ProgramFolder.empty() ? os::currentFolder() + "/" : ProgramFolder);
    SaveAs();
}

void TFormEFFile::BitBtnSaveAClick() {
    // The menu pops up just under the button's bottom-left corner, in screen coordinates.
    const ui::Point below = BitBtnSaveA->clientToScreen({0, BitBtnSaveA->height()});
    PopupMenu1->popup(below.x, below.y);
}

void TFormEFFile::DiskItemClick(const std::string& Root) {
    SaveDialogPrepare(Root);
    SaveAs();
}

}  // namespace fw
