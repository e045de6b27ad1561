// The pick windows of the code books: a list of the book's rows (at a date
// for the MOD books) from which the user chooses one code, or which the
// user only looks at. Each window makes its own reader and list and frees
// them with itself.
#pragma once

#include <memory>
#include <string>

#include "DardUse.h"
#include "DardView.h"
#include "dialogs/OmForm.h"
#include "lists/ListPictures.h"

namespace fero {

// What tells one book's window from another's.
struct BookWindow {
    std::string Caption;
    std::string ListHint;
    std::string OKHint;
    std::string CancelHint;
    int Width = 500;
    int Height = 320;
};

// The base window's texts and design size.
BookWindow BaseBookWindow();

class TFormDard : public om::TOmFormMain {
public:
    explicit TFormDard(ui::Component* Owner, BookWindow Window = BaseBookWindow());

    void ButtonsUpdate(int Mode) override;
    virtual void TextsDefine();
    // Choice mode: true when the user chose a row (the reader's ChosenCode).
    virtual bool Card();
    // View mode: nothing can be chosen; the modal result.
    virtual int View();

    void BitBtnOKClick();
    void BitBtnCancelClick();

    TDardUse& Reader() { return *reader_; }
    TDardView& List() { return *view_; }

    ui::Panel* PanelMain;
    fw::TListImages Images;
    ui::Panel* PanelResult;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

protected:
    // Links the book's reader and list (the body of the window's creation).
    void FormCreate(std::unique_ptr<TDardUse> Reader, std::unique_ptr<TDardView> View);
    void FormActivate();
    void FormClose();

private:
    BookWindow window_;
    std::unique_ptr<TDardUse> reader_;
    std::unique_ptr<TDardView> view_;  // goes before the reader and the controls
    bool activated_ = false;  // the list is loaded once per showing
};

class TFormCOD_ : public TFormDard {
public:
    using TFormDard::TFormDard;
    // Starts on Code; on true Code is the chosen one, else it is unchanged.
    bool Card(const std::string& FileName, std::string& Code);
    int View(const std::string& FileName);
};

class TFormMOD_ : public TFormCOD_ {
public:
    using TFormCOD_::TFormCOD_;
    // As the COD forms, over the rows valid at Date ("YYYYMMDD").
    bool Card(const std::string& FileName, const std::string& Date, std::string& Code);
    int View(const std::string& FileName, const std::string& Date);

private:
    void dateSet(const std::string& Date);
};

// The window of one book: its reader and list classes and its texts.
template <class Base, class Use, class ListView>
class TFormBook : public Base {
protected:
    TFormBook(ui::Component* Owner, BookWindow Window) : Base(Owner, std::move(Window)) {
        this->FormCreate(std::make_unique<Use>(), std::make_unique<ListView>(this->PanelMain, this));
    }
};

class TFormCDoc final : public TFormBook<TFormCOD_, TCDocUse, TCDocView> {
public:
    explicit TFormCDoc(ui::Component* Owner = nullptr);
};
class TFormCCzn final : public TFormBook<TFormCOD_, TCCznUse, TCCznView> {
public:
    explicit TFormCCzn(ui::Component* Owner = nullptr);
};
class TFormCSts final : public TFormBook<TFormCOD_, TCStsUse, TCStsView> {
public:
    explicit TFormCSts(ui::Component* Owner = nullptr);
};
class TFormMDay final : public TFormBook<TFormMOD_, TMDayUse, TMDayView> {
public:
    explicit TFormMDay(ui::Component* Owner = nullptr);
};
class TFormMTer final : public TFormBook<TFormMOD_, TMTerUse, TMTerView> {
public:
    explicit TFormMTer(ui::Component* Owner = nullptr);
};
class TFormMLen final : public TFormBook<TFormMOD_, TMLenUse, TMLenView> {
public:
    explicit TFormMLen(ui::Component* Owner = nullptr);
};
class TFormMCnd final : public TFormBook<TFormMOD_, TMCndUse, TMCndView> {
public:
    explicit TFormMCnd(ui::Component* Owner = nullptr);
};
class TFormMLng final : public TFormBook<TFormMOD_, TMLngUse, TMLngView> {
public:
    explicit TFormMLng(ui::Component* Owner = nullptr);
};
class TFormMPro final : public TFormBook<TFormMOD_, TMProUse, TMProView> {
public:
    explicit TFormMPro(ui::Component* Owner = nullptr);
};
class TFormMDed final : public TFormBook<TFormMOD_, TMDedUse, TMDedView> {
public:
    explicit TFormMDed(ui::Component* Owner = nullptr);
};

}  // namespace fero
