// The classifier's pick windows: one design for the country, the
// abbreviations and the five address levels. A window lives for one choice:
// it loads its rows when first activated, offers a quick search on typing,
// asks before it aborts a long load, reloads when the table file changes,
// and returns the code of the chosen row in its reader's chosen code.
#pragma once

#include <memory>
#include <string>

#include "ARusPaths.h"
#include "DbfView.h"
#include "dialogs/OmForm.h"
#include "lists/ListPictures.h"

namespace yepo08a {

class TFormDBF_ : public om::TOmFormMain {
public:
    explicit TFormDBF_(ui::Component* Owner);
    ~TFormDBF_() override;

    void ButtonsUpdate(int Mode) override;
    virtual void EditSearchExit();
    virtual void EditSearchKeyPress(char& /*Key*/) {}
    virtual void EditSearchChange();
    // Selects the first row whose second column begins with the search text.
    virtual void SearchFind();

    // Shows the window modally with these texts; true when a row was chosen.
    bool ListShow(const std::string& Caption, const std::string& ListHint, const std::string& CancelHint,
                  const std::string& OKHint);

    TDBF_View& View() const { return *view_; }
    TDBF_Use& Reader() const { return *reader_; }

    ui::Panel* PanelMain;
    // The pictures of the list: the icons 0 to 4 of its image list.
    fw::TListImages Images;
    ui::Panel* PanelSearch;
    ui::Label* LabelSearch;
    ui::Edit* EditSearch;
    ui::Panel* PanelResult;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

protected:
    // What a window's constructor calls: its view in PanelMain and its
    // reader, then the size; the columns are set up here.
    void ListCreate(std::unique_ptr<TDBF_View> View, std::unique_ptr<TDBF_Use> Reader, int Width, int Height);

private:
    void FormActivate();
    void FormKeyPress(char& Key);
    void BitBtnCancelClick();

    std::unique_ptr<TDBF_View> view_;
    std::unique_ptr<TDBF_Use> reader_;
    bool loaded_ = false;
};

// Countries ("Country.cod" of the system folder).
class TFormDCzn : public TFormDBF_ {
public:
    explicit TFormDCzn(ui::Component* Owner);
    bool Choose(const std::string& Caption, const TARusPaths& Paths);
};

// Abbreviations of one level's element types ("SocrBase.dbf").
class TFormDSht : public TFormDBF_ {
public:
    explicit TFormDSht(ui::Component* Owner);
    bool Choose(int Level, const TARusPaths& Paths);
};

// The objects of one address level under the given codes, optionally of
// one abbreviation only.
class TFormDLevel : public TFormDBF_ {
public:
    TFormDLevel(ui::Component* Owner, TLevel Level);
    bool Choose(const TAddressCodes& Codes, const std::string& Abbr, const TARusPaths& Paths);

    const TLevel Level;
};

// What a level's list keeps to: the codes above the level joined, without
// the zero parts at their end (a part stays when it or a lower part is not
// zero).
std::string LevelPrefixOf(TLevel Level, const TAddressCodes& Codes);

}  // namespace yepo08a
