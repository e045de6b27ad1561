/*
 * Shows a group path in an owner-drawn combo box, one line per level, each line being the
 * separator followed by icon, code and name. Path joins the levels' codes, each after a separator;
 * PathShow rebuilds the lines from it, while GroupEnter and SelectedLevelGo change lines and Path
 * together. Clicks made while the list is dropped down are held and reported once at close-up.
 */
#include "GrpCombo.h"

#include "db/OmBase.h"
#include "text/cp1251.h"

#include <algorithm>

using om::operator""_cpv;

namespace fw {

namespace {

constexpr std::string_view kGroupCode = "Г"_cpv;
constexpr std::string_view kGroupName = "Н"_cpv;

// Keeps empty parts: "a//b" gives "a", "", "b", and empty text gives one empty part.
std::vector<std::string> splitAt(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(sep, from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(text.substr(from, at - from));
    parts.emplace_back(text.substr(from));
    return parts;
}

// The first of the values RecordValueRead joins with zero bytes.
std::string firstValue(om::TOmBase& base, std::string_view name) {
    std::string values;
    base.RecordValueRead(name, values);
    return values.substr(0, values.find('\0'));
}

std::string partOf(const std::string& line, std::size_t index) {
    std::vector<std::string> parts = grpLineParts(line);
    return index < parts.size() ? parts[index] : std::string();
}

}  // namespace

// The first character is the separator: "/0/12/Cash" gives "0", "12", "Cash"; an empty line gives
// no parts.
std::vector<std::string> grpLineParts(const std::string& Line) {
    if (Line.empty()) return {};
    return splitAt(std::string_view(Line).substr(1), Line[0]);
}

TGrpComboBox::TGrpComboBox(ui::WinControl* HostPanel) {
    combo_ = new ui::ComboBox(HostPanel->owner());
    combo_->setName(HostPanel->name() + "GrpComboBox");
    combo_->setParent(HostPanel);
    combo_->setStyle(ui::csOwnerDrawFixed);
    combo_->setItemHeight(18);
    combo_->setBounds(0, 0, HostPanel->width(), 24);
    combo_->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    combo_->setHint({});
    combo_->onClick = [this] { ComboClick(); };
    combo_->onDropDown = [this] { ComboDropDown(); };
    combo_->onCloseUp = [this] { ComboCloseUp(); };
    combo_->onDrawItem = [this](ui::Canvas& c, int i, const ui::Rect& r, ui::OwnerDrawState) {
        ComboDrawItem(c, i, r);
    };
}

TGrpComboBox::~TGrpComboBox() {
    imageList_.Clear();
    delete combo_;
}

void TGrpComboBox::PathShow() {
    ui::Strings& lines = combo_->items();
    // Three separators parse as three empty parts, so a level with no group record draws no icon
    // and no text.
    const std::string placeholder(3, separator());
    std::vector<std::string> codes;
    lines.beginUpdate();
    lines.clear();
    // The separator that begins Path is skipped, and empty codes add no line.
    for (std::string& part : splitAt(std::string_view(Path).substr(std::min<std::size_t>(1, Path.size())),
                                     separator())) {
        if (part.empty()) continue;
        lines.add(placeholder);
        codes.push_back(std::move(part));
    }
    readNames(codes);
    lines.endUpdate();
    // The deepest level is selected; with no levels the index is -1.
    combo_->setItemIndex(lines.size() - 1);
    ComboClick();
}

// Fills the placeholder of each code that a group record of the file has.
void TGrpComboBox::readNames(const std::vector<std::string>& codes) {
    if (!Schema || codes.empty()) return;
    om::TOmBase base;
    base.FileNameSet(Schema->FileName());
    if (!base.BaseOpen()) return;
    std::vector<bool> filled(codes.size(), false);
    std::size_t left = codes.size();
    // Reading goes forward from record SystemCount and stops once every code is filled. A record
    // fills only the first unfilled line with its code, so a repeated code needs a record of its
    // own; the icon written is always 0.
    if (base.RecordGo(Schema->SystemCount)) {
        while (left > 0 && base.RecordNext()) {
            const std::string code = firstValue(base, kGroupCode);
            if (code.empty()) continue;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                if (filled[i] || codes[i] != code) continue;
                const char s = separator();
                combo_->items().set(int(i), s + std::string("0") + s + code + s + firstValue(base, kGroupName));
                filled[i] = true;
                --left;
                break;
            }
        }
    }
    base.BaseClose();
}

void TGrpComboBox::GroupEnter(int Icon, const std::string& Code, const std::string& Name) {
    ui::Strings& lines = combo_->items();
    int found = -1;
    // A line with a matching code is only selected; Path grows only when a new line is added.
    for (int i = 0; i < lines.size() && found < 0; ++i)
        if (partOf(lines[i], 1) == Code) found = i;
    if (found < 0) {
        const char s = separator();
        found = lines.add(s + om::IntToText(Icon) + s + Code + s + Name);
        Path += s + Code;
    }
    combo_->setItemIndex(found);
    ComboClick();
}

void TGrpComboBox::LevelUp() {
    combo_->setItemIndex(std::max(0, combo_->itemIndex() - 1));
    ComboClick();
}

void TGrpComboBox::SelectedLevelGo(std::string& Code) {
    ui::Strings& lines = combo_->items();
    const int selected = combo_->itemIndex();
    // Each line below the selection takes the last code off Path, so Code ends as the level just
    // below the selection: with "/A/B/C" and the first line selected, Path becomes "/A" and Code
    // "B". With nothing below, Code is unchanged.
    while (selected < lines.size() - 1) {
        lines.remove(selected + 1);
        const std::size_t cut = Path.rfind(separator());
        Code = Path.substr(cut + 1);
        Path.erase(cut);
    }
    if (OnPathChange) OnPathChange(*this);
}

void TGrpComboBox::changed() {
    if (OnChange) OnChange(*this);
}

void TGrpComboBox::ComboClick() {
    if (combo_->droppedDown())
        ++pendingClicks_;
    else
        changed();
}

void TGrpComboBox::ComboDropDown() {
    // dropDowns_ counts nested drop-downs, and only the outermost one clears the held clicks.
    if (dropDowns_++ == 0) pendingClicks_ = 0;
}

void TGrpComboBox::ComboCloseUp() {
    // A close-up with no drop-down counted is ignored; the outermost close-up reports once if any
    // click was held.
    if (dropDowns_ == 0 || --dropDowns_ > 0 || pendingClicks_ == 0) return;
    pendingClicks_ = 0;
    changed();
}

void TGrpComboBox::ComboDrawItem(ui::Canvas& Canvas, int Index, const ui::Rect& Rect) {
    if (Index < 0 || Index >= combo_->items().size()) {
        Canvas.fillRect(Rect);
        return;
    }
    const std::vector<std::string> parts = grpLineParts(combo_->items()[Index]);
    // An icon is read only when there are at least two parts and the first is non-empty; each
    // level indents 8 pixels, so the third line starts 16 pixels to the right.
    const int icon = parts.size() > 1 && !parts[0].empty() ? om::StrToIntLead(parts[0]) : -1;
    grpLineDraw(Canvas, Rect, Rect.left + 8 * Index, imageList_, icon, parts.empty() ? std::string() : parts.back());
}

void grpLineDraw(ui::Canvas& Canvas, const ui::Rect& Rect, int Indent, const om::TOmImageList& Images, int IconId,
                 const std::string& Text) {
    Canvas.fillRect(Rect);
    const ui::Bitmap* icon = nullptr;
    ui::Color transparent = 0;
    Images.Find(IconId, icon, transparent);
    Canvas.brush.style = ui::bsClear;
    // The text is offset by the icon's height plus 2 pixels; without an icon only the text is
    // drawn.
    Canvas.textOut(Indent + (icon ? icon->height() : 0) + 2, Rect.top + 1, Text);
    if (!icon) return;
    ui::Bitmap b = *icon;
    b.setTransparent(true, transparent);
    Canvas.draw(Indent + 1, Rect.top + 1, b);
}

}  // namespace fw
