// A form that uses the core controls, shared by the headless and Qt tests.
#pragma once

#include "text/cp1251.h"
#include "ui/ui.h"

#include <string>

namespace sample {

using namespace om;

class NestedForm : public ui::Form {
public:
    // Builds a small centred dialog. The yes and no buttons carry mrYes and mrNo, which showModal
    // in SampleForm's ButtonMore handler stores in nestedResult.
    explicit NestedForm(ui::Component* owner) : ui::Form(owner) {
        setCaption("Вложенная форма"_cp);
        setBorderStyle(ui::bsDialog);
        setPosition(ui::poScreenCenter);
        setClientSize(240, 90);
        LabelQuestion = add<ui::Label>("LabelQuestion");
        LabelQuestion->setBounds(8, 8, 0, 0);
        LabelQuestion->setCaption("Продолжить?"_cp);
        ButtonYes = add<ui::Button>("ButtonYes");
        ButtonYes->setBounds(8, 50, 100, 25);
        ButtonYes->setCaption("Да"_cp);
        ButtonYes->setModalResult(ui::mrYes);
        ButtonNo = add<ui::Button>("ButtonNo");
        ButtonNo->setBounds(124, 50, 100, 25);
        ButtonNo->setCaption("Нет"_cp);
        ButtonNo->setModalResult(ui::mrNo);
    }
    ui::Label* LabelQuestion;
    ui::Button* ButtonYes;
    ui::Button* ButtonNo;
};

class SampleForm : public ui::Form {
public:
    // Builds every child in the constructor and keeps a typed pointer to each in the fields below.
    // The event handlers capture this and use those fields, so they are valid only while the form
    // lives.
    explicit SampleForm(ui::Component* owner = nullptr) : ui::Form(owner) {
        setCaption("Проба окна"_cp);
        setPosition(ui::poScreenCenter);
        setClientSize(420, 330);
        // Turned on so that the form-level onKeyPress and onKeyDown set near the end of the
        // constructor get the keys typed into the child controls.
        setKeyPreview(true);
        ui::Font f;
        f.name = "Microsoft Sans Serif";
        f.bold = true;
        setFont(f);

        PanelDown = add<ui::Panel>("PanelDown");
        PanelDown->setAlign(ui::alBottom);
        PanelDown->setHeight(33);
        // OK is the default button and Cancel the cancel button, and each closes a modal show with
        // its modal result.
        BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
        BitBtnOK->setBounds(8, 4, 120, 25);
        BitBtnOK->setCaption("&Принять"_cp);
        BitBtnOK->setModalResult(ui::mrOk);
        BitBtnOK->setDefault(true);
        BitBtnCancel = PanelDown->add<ui::GlyphButton>("BitBtnCancel");
        // Right edge at panel width - 8, mirroring OK's 8 px left margin; with a 420 px wide panel
        // that is left 292. The right anchor keeps that gap when the form is resized.
        BitBtnCancel->setBounds(PanelDown->width() - 128, 4, 120, 25);
        BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
        BitBtnCancel->setCaption("Отменить"_cp);
        BitBtnCancel->setModalResult(ui::mrCancel);
        BitBtnCancel->setCancel(true);
        ButtonMore = PanelDown->add<ui::Button>("ButtonMore");
        ButtonMore->setBounds(136, 4, 100, 25);
        ButtonMore->setCaption("Ещё..."_cp);
        ButtonMore->onClick = [this] {
            // The nested form lives on the stack with this form as owner, so it is gone as soon as
            // the handler returns.
            NestedForm nested(this);
            nestedResult = nested.showModal();
        };

        StatusBarOm = add<ui::StatusBar>("StatusBarOm");
        StatusBarOm->setSimplePanel(true);
        StatusBarOm->setSimpleText("Готово"_cp);
        StatusBarOm->setTop(height());  // below the button panel

        LabelName = add<ui::Label>("LabelName");
        LabelName->setBounds(8, 12, 0, 0);
        LabelName->setCaption("&Имя:"_cp);
        EditName = add<ui::Edit>("EditName");
        EditName->setBounds(80, 8, 160, 21);
        EditName->setCharCase(ui::ecUpperCase);
        // Together with the "&" in the caption, this ties the label's accelerator to EditName.
        LabelName->setFocusControl(EditName);
        EditSum = add<ui::Edit>("EditSum");
        EditSum->setBounds(250, 8, 80, 21);
        // Only digits and one decimal point; "," is typed as ".".
        EditSum->onKeyPress = [this](char& ch) {
            if (ch == ',') ch = '.';
            // Example: with "12.5" already typed, a further "." or "," becomes 0 and is dropped.
            // The next line then leaves 0 alone, because 0 is below '0' and it is set to 0 again.
            if (ch == '.' && EditSum->text().find('.') != std::string::npos) ch = 0;
            // Backspace is let through so that digits can still be erased.
            if (ch != '.' && ch != '\b' && (ch < '0' || ch > '9')) ch = 0;
        };

        CheckAgree = add<ui::CheckBox>("CheckAgree");
        CheckAgree->setBounds(8, 38, 150, 17);
        CheckAgree->setCaption("Согласен"_cp);
        ComboKind = add<ui::ComboBox>("ComboKind");
        ComboKind->setBounds(170, 36, 160, 21);
        ComboKind->setStyle(ui::csDropDownList);
        // Selecting index 0 makes the drop-down list start on the first entry instead of none.
        for (const char* k : {"Приказ", "Записка", "Ведомость"}) ComboKind->items().add(utf8ToCp1251(k));
        ComboKind->setItemIndex(0);

        GroupBoxKind = add<ui::GroupBox>("GroupBoxKind");
        GroupBoxKind->setBounds(8, 64, 150, 64);
        GroupBoxKind->setCaption("Вид"_cp);
        RadioOne = GroupBoxKind->add<ui::RadioButton>("RadioOne");
        RadioOne->setBounds(8, 18, 130, 17);
        RadioOne->setCaption("Один"_cp);
        RadioOne->setChecked(true);
        RadioMany = GroupBoxKind->add<ui::RadioButton>("RadioMany");
        RadioMany->setBounds(8, 38, 130, 17);
        RadioMany->setCaption("Несколько"_cp);

        ListItems = add<ui::ListBox>("ListItems");
        ListItems->setBounds(170, 64, 240, 120);
        // Anchored on all four sides, the list grows and shrinks with the form.
        ListItems->setAnchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
        ListItems->setStyle(ui::lbOwnerDrawFixed);
        ListItems->setItemHeight(20);
        for (const char* s : {"Иванов", "Петров", "Сидорова"}) ListItems->items().add(utf8ToCp1251(s));
        // Draws a 16 px marker 2 px in and puts the text at 22 px, 4 px after the marker. The 20
        // px item height leaves 2 px below the marker.
        ListItems->onDrawItem = [this](ui::Canvas& c, int i, const ui::Rect& r, ui::OwnerDrawState) {
            c.fillRect(r);
            // Marker is assigned further down, but this lambda reads it only when an item is
            // drawn, so the order is harmless.
            c.draw(r.left + 2, r.top + 2, Marker);
            c.textOut(r.left + 22, r.top + 3, ListItems->items()[i]);
        };

        MemoNotes = add<ui::Memo>("MemoNotes");
        MemoNotes->setBounds(8, 136, 150, 48);
        MemoNotes->lines().add("Первая строка"_cp);

        Gauge = add<ui::Gauge>("GaugeProgress");
        Gauge->setBounds(8, 192, 402, 16);
        Gauge->setForeColor(ui::clBlue);
        // At 500 ms per tick, the gauge reaches 10 after ten ticks, i.e. five seconds.
        Gauge->setMaxValue(10);

        BevelLine = add<ui::Bevel>("BevelLine");
        BevelLine->setBounds(8, 214, 402, 2);
        BevelLine->setShape(ui::bsTopLine);

        PageControlMain = add<ui::PageControl>("PageControlMain");
        PageControlMain->setBounds(8, 220, 300, 56);
        TabFirst = PageControlMain->add<ui::TabSheet>("TabFirst");
        TabFirst->setCaption("Основное"_cp);
        LabelOnPage = TabFirst->add<ui::Label>("LabelOnPage");
        LabelOnPage->setBounds(4, 4, 0, 0);
        LabelOnPage->setCaption("Страница один"_cp);
        TabSecond = PageControlMain->add<ui::TabSheet>("TabSecond");
        TabSecond->setCaption("Прочее"_cp);

        ImageLogo = add<ui::Image>("ImageLogo");
        ImageLogo->setBounds(320, 224, 48, 48);
        ImageLogo->setStretch(true);
        std::vector<ui::Color> pixels(16 * 16, ui::clGreen);
        // Index i * 16 + i is row i, column i, so the yellow pixels form the diagonal of the green
        // square. Stretched into 48 x 48, each source pixel becomes 3 x 3.
        for (int i = 0; i < 16; ++i) pixels[std::size_t(i * 16 + i)] = ui::clYellow;
        ImageLogo->setPicture(ui::Bitmap::fromPixels(16, 16, pixels));
        Marker = ui::Bitmap::fromPixels(16, 16, std::vector<ui::Color>(256, ui::clOlive));
        Marker.setTransparent(true, ui::clOlive);

        TimerTick = make<ui::Timer>("TimerTick");
        TimerTick->setInterval(500);
        // Timers start enabled, so the gauge begins filling as soon as the form is built.
        TimerTick->onTimer = [this] { Gauge->addProgress(1); };

        PopupMenu1 = make<ui::PopupMenu>("PopupMenu1");
        MenuClear = PopupMenu1->items().addItem("MenuClear", "Очистить имя"_cp);
        MenuClear->setShortCut({'7', {false, true, false}});
        MenuClear->onClick = [this] { EditName->setText({}); };
        setPopupMenu(PopupMenu1);

        // "+" acts as Tab anywhere; F2 jumps to the list.
        onKeyPress = [this](char& ch) {
            if (ch != '+') return;
            // Setting the char to 0 swallows the "+", so it never reaches the focused edit.
            ch = 0;
            selectNext(activeControl(), true, true);
        };
        onKeyDown = [this](ui::Key& k, ui::ShiftState) {
            if (k != ui::VK_F1 + 1) return;
            // Clearing the key keeps F2 from reaching the focused control as well.
            k = 0;
            ListItems->setFocus();
        };
        onActivate = [this] { ++activations; };
        // Set last, once EditName exists, so the form opens with the name field focused.
        setActiveControl(EditName);
    }

    ui::Panel* PanelDown;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;
    ui::Button* ButtonMore;
    ui::StatusBar* StatusBarOm;
    ui::Label* LabelName;
    ui::Edit* EditName;
    ui::Edit* EditSum;
    ui::CheckBox* CheckAgree;
    ui::ComboBox* ComboKind;
    ui::GroupBox* GroupBoxKind;
    ui::RadioButton* RadioOne;
    ui::RadioButton* RadioMany;
    ui::ListBox* ListItems;
    ui::Memo* MemoNotes;
    ui::Gauge* Gauge;
    ui::Bevel* BevelLine;
    ui::PageControl* PageControlMain;
    ui::TabSheet* TabFirst;
    ui::TabSheet* TabSecond;
    ui::Label* LabelOnPage;
    ui::Image* ImageLogo;
    ui::Timer* TimerTick;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* MenuClear;
    // Held by value, unlike the control pointers, since it is a picture and not a child.
    ui::Bitmap Marker;

    // Stays -1 until ButtonMore has opened and closed the nested form.
    int nestedResult = -1;
    // Counts onActivate calls, so a test can check how often the form became active.
    int activations = 0;
};

}  // namespace sample
