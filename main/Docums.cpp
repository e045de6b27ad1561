/*
 * Builds the two document windows from two constant tables of buttons. TFormDocumsBase makes two
 * year radio buttons, one button per row and a Cancel button below them. It lays the row buttons
 * out in the room above Cancel, and does so again whenever the panel is resized. A row press
 * disables every button, launches that row's module through DocumLaunch with the stored year and
 * the chosen radio button, then restores the buttons and the focus. TFormDocums shows the kSingle
 * rows, TFormDocumsA the kLists rows.
 */
#include "Docums.h"

#include <algorithm>

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// Rows in the order of their buttons, top to bottom. None gives End, so each closing log line is
// Start with " завершена" in place of its "...".
constexpr TDocumRow kSingle[] = {
    {"BitBtnPrin", "Приказ о приеме работника на работу Т-1"_cpv, "Приказ о приеме работника на работу"_cpv, "Wela09a",
     "Работа с картотекой приказов о приеме работника на работу (Wela09a)..."_cpv},
    {"BitBtnLiKa", "Личная карточка работника Т-2"_cpv, "Личная карточка работника"_cpv, "Bena09a",
     "Работа с личной карточкой работника (Bena09a)..."_cpv},
    {"BitBtnLiGo", "Личная карточка государственного служащего Т-2ГС(МС)"_cpv,
     "Личная карточка государственного (муниципального) служащего"_cpv, "Belo09a",
     "Работа с личной карточкой государственного (муниципального) работника (Belo09a)..."_cpv},
    {"BitBtnNauc", "Учетная карточка научно-педагогического работника Т-4"_cpv,
     "Учетная карточка научного, научно-педагогического работника Т-4"_cpv, "Sevi09a",
     "Работа с учетной карточкой научного, научного-педагогического работника (Sevi09a)..."_cpv},
    {"BitBtnPere", "Приказ о переводе работника на другую работу Т-5"_cpv,
     "Приказ о переводе работника на другую работу"_cpv, "Fimo09a",
     "Работа с картотекой приказов о переводе работника на другую работу (Fimo09a)..."_cpv},
    {"BitBtnOtps", "Приказ о предоставлении отпуска работнику Т-6"_cpv, "Приказ о предоставлении отпуска работнику"_cpv,
     "Hule09a", "Работа с картотекой приказов о предоставлении отпуска (Hule09a)..."_cpv},
    {"BitBtnUvol", "Приказ о прекращении трудового договора (увольнении) Т-8"_cpv,
     "Приказ о прекращении (расторжении) трудового договора с работником (увольнении)"_cpv, "Quen09a",
     "Работа с картотекой приказов о прекращении трудового договора (увольнении) (Quen09a)..."_cpv},
    {"BitBtnKomn", "Приказ о направлении работника в командировку Т-9"_cpv,
     "Приказ о направлении работника в командировку"_cpv, "Ravi09a",
     "Работа с картотекой приказов о направлении работника в командировку (Ravi09a)..."_cpv},
    {"BitBtnKomU", "Командировочное удостоверение Т-10"_cpv, "Командировочное удостоверение"_cpv, "Dalu09a",
     "Работа с картотекой командировочного удостоверения (Dalu09a)..."_cpv},
    {"BitBtnKomZ", "Задание для направления в командировку Т-10а"_cpv,
     "Служебное задание для направления в командировку и отчет о его выполнении"_cpv, "Nuvi09a",
     "Работа с картотекой приказов о задании направления в командировку (Nuvi09a)..."_cpv},
    {"BitBtnNagr", "Приказ о поощрении работника Т-11"_cpv, "Приказ о поощрении работника"_cpv, "Tuvo09a",
     "Работа с картотекой приказов о поощрении работника (Tuvo09a)..."_cpv},
    {"BitBtnZOtp", "Записка-расчет о предоставлении отпуска Т-60"_cpv, "Записка-расчет о предоставлении отпуска"_cpv,
     "Mopa08a", "Работа с картотекой расчетов о предоставлении отпуска (Mopa08a)..."_cpv},
    {"BitBtnZUvl", "Записка-расчет при увольнении работника Т-61"_cpv,
     "Записка-расчет при прекращении (расторжении) трудового договора с работником (увольнении)"_cpv, "Soda09a",
     "Работа с картотекой запиской-расчетом при увольнении работника (Soda09a)..."_cpv},
    {"BitBtnActR", "Акт о приеме работ Т-73"_cpv,
     "Акт о приеме работ, выполненных по срочному трудовому договору, заключенному на время выполнения определенной работы"_cpv,
     "Gavi09a", "Работа с картотекой приказов об актах приема работ (Gavi09a)..."_cpv},
    {"BitBtnTrud", "Трудовой договор"_cpv, "Трудовой договор"_cpv, "Pado09a",
     "Работа с трудовым договором (Pado09a)..."_cpv},
};

// The Noca09a row needs End. Its Start has no blank before "(", so the derived line would read
// "...работу(Noca09a) завершена" instead of the line given here.
constexpr TDocumRow kLists[] = {
    {"BitBtnPriA", "Приказ о приеме работников на работу Т-1а"_cpv,
     "Приказ (распоряжение) о приеме работников на работу"_cpv, "Kemo09a",
     "Работа с картотекой приказов о приеме работника на работу (Kemo09a)..."_cpv},
    {"BitBtnStat", "Штатное расписание Т-3"_cpv, "Штатное расписание"_cpv, "Jeta09a",
     "Работа со штатным расписанием (Jeta09a)..."_cpv},
    {"BitBtnPerA", "Приказ о переводе работников на другую работу Т-5а"_cpv,
     "Приказ (распоряжение) о переводе работников на другую работу"_cpv, "Noca09a",
     "Работа с картотекой приказов о переводе работника на другую работу(Noca09a)..."_cpv,
     "Работа с картотекой приказов о переводе работника на другую работу (Noca09a) завершена"_cpv},
    {"BitBtnOtpA", "Приказ о предоставлении отпуска работникам Т-6а"_cpv,
     "Приказ (распоряжение) о предоставлении отпуска работникам"_cpv, "Mira09a",
     "Работа с картотекой приказов о предоставлении отпуска работникам (Mira09a)..."_cpv},
    {"BitBtnGraf", "График отпусков Т-7"_cpv, "График отпусков"_cpv, "Liro09a",
     "Работа с графиком отпусков (Liro09a)..."_cpv},
    {"BitBtnUvlA", "Приказ о прекращении трудового договора с работниками Т-8а"_cpv,
     "Приказ (распоряжение) о прекращении (расторжении) трудового договора с работниками (увольнении)"_cpv, "Lupe09a",
     "Работа с картотекой приказов о прекращении трудового договора с работниками (Lupe09a)..."_cpv},
    {"BitBtnKomA", "Приказ о направлении работников в командировку Т-9а"_cpv,
     "Приказ (распоряжение) о направлении работников в командировку"_cpv, "Jiko09a",
     "Работа с картотекой приказов о направлении работников в командировку (Jiko09a)..."_cpv},
    {"BitBtnNagA", "Приказ о поощрении работников Т-11а"_cpv, "Приказ (распоряжение) о поощрении работников"_cpv,
     "Hapa09A", "Работа с картотекой приказов о награждении работников (Hapa09A)..."_cpv},
    {"BitBtnRegV", "Журнал регистрации платежных ведомостей Т-53а"_cpv, "Журнал регистрации платежных ведомостей"_cpv,
     "Vami09a", "Работа с журналом регистраций платежных ведомостей (Vami09a)..."_cpv},
};

// Left and right margin of the row buttons, and the left edge of the radio buttons.
constexpr int kDocumsMargin = 8;
constexpr int kRadioTop = 6;
// Top of the first row button; buttonsPlace always starts from here.
constexpr int kButtonsTop = 30;
// Upper bound of a row button's height; smaller steps make the buttons lower.
constexpr int kDocumsButtonHeight = 24;
constexpr int kCancelWidth = 120;
// Gap between the last row's slot and Cancel, kept when the buttons are laid out again.
constexpr int kCancelGap = 4;

}  // namespace

// ButtonStep is both the starting distance between row buttons and the largest distance
// buttonsPlace allows.
TFormDocumsBase::TFormDocumsBase(ui::Component* Owner, std::span<const TDocumRow> Rows, ui::Size Size,
                                 int ButtonStep)
    : om::TOmFormMain(Owner), buttonStep_(ButtonStep) {
    setBounds(0, 0, Size.width, Size.height);
    setPosition(ui::poScreenCenter);
    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    PanelMain->setBevelOuter(ui::bvNone);

    RadioButtonYear = PanelMain->add<ui::RadioButton>("RadioButtonYear");
    RadioButtonYear->setBounds(kDocumsMargin, kRadioTop, 200, 17);
    RadioButtonYear->setCaption("За текущий год"_cp);
    RadioButtonYear->setHint("Документы за текущий год"_cp);
    RadioButtonYear->setShowHint(true);
    RadioButtonAll = PanelMain->add<ui::RadioButton>("RadioButtonAll");
    RadioButtonAll->setBounds(kDocumsMargin + 220, kRadioTop, 120, 17);
    RadioButtonAll->setCaption("Все"_cp);
    RadioButtonAll->setHint("Документы за все года"_cp);
    RadioButtonAll->setShowHint(true);

    for (const TDocumRow& row : Rows) {
        auto* b = PanelMain->add<ui::GlyphButton>(std::string(row.Button));
        b->setCaption(std::string(row.Caption));
        b->setHint(std::string(row.Hint));
        b->setShowHint(true);
        // row refers into kSingle or kLists. These are namespace-scope constexpr arrays with
        // static storage, so the handler may keep the reference.
        b->onClick = [this, &row] { RowClick(row); };
        buttons_.push_back(b);
    }

    BitBtnCancel = PanelMain->add<ui::GlyphButton>("BitBtnCancel");
    // Cancel goes just below the last slot. For TFormDocums this is 30 + 15 * 26 + 4 = 424; for
    // TFormDocumsA it is 30 + 9 * 30 + 4 = 304.
    const int cancelTop = kButtonsTop + int(Rows.size()) * ButtonStep + kCancelGap;
    // Centred across the panel's width as it is at construction.
    BitBtnCancel->setBounds((PanelMain->clientWidth() - kCancelWidth) / 2, cancelTop, kCancelWidth, 26);
    // With a bottom anchor, Cancel moves when the height changes, and buttonsPlace measures the
    // room from its new top.
    BitBtnCancel->setAnchors(ui::akBottom);
    BitBtnCancel->setCaption("Выход"_cp);
    BitBtnCancel->setHint("Выход"_cp);
    BitBtnCancel->setShowHint(true);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    // Placed once now, and again on every resize of the panel.
    buttonsPlace();
    PanelMain->onResize = [this] { buttonsPlace(); };
}

void TFormDocumsBase::buttonsPlace() {
    // The room runs from the first button's top down to Cancel's gap. At construction it equals
    // the number of rows times ButtonStep.
    const int room = BitBtnCancel->top() - kCancelGap - kButtonsTop;
    // The step is at most ButtonStep and at least 1, so a taller window leaves space below the
    // buttons. Example: in TFormDocums with Cancel moved up 30 pixels, room is 360, step is 360 /
    // 15 = 24 and height is 23.
    const int step = std::clamp(room / int(buttons_.size()), 1, buttonStep_);
    // Each button leaves at least one pixel of its step free; at a step of 26 it is 24 high.
    const int height = std::min(kDocumsButtonHeight, step - 1);
    const int width = PanelMain->clientWidth() - 2 * kDocumsMargin;
    int top = kButtonsTop;
    for (ui::GlyphButton* b : buttons_) {
        b->setBounds(kDocumsMargin, top, width, height);
        b->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
        top += step;
    }
}

// Stores the year that later presses launch with, and writes it into the Year radio button's
// caption and hint.
void TFormDocumsBase::YearSet(int Year) {
    year_ = Year;
    const std::string year = om::IntToText(Year);
    RadioButtonYear->setCaption("За "_cp + year + " год"_cp);
    RadioButtonYear->setHint("Документы за "_cp + year + " год"_cp);
}

// Cancel is disabled along with the rows, so it cannot be pressed while a module is being
// launched.
void TFormDocumsBase::ButtonsDisable() {
    for (ui::GlyphButton* b : buttons_) b->setEnabled(false);
    BitBtnCancel->setEnabled(false);
}

void TFormDocumsBase::ButtonsEnable() {
    for (ui::GlyphButton* b : buttons_) b->setEnabled(true);
    BitBtnCancel->setEnabled(true);
}

void TFormDocumsBase::RowClick(const TDocumRow& Row) {
    // Taken before the buttons are disabled, so that it can be given back afterwards.
    ui::WinControl* focused = activeControl();
    ButtonsDisable();
    // Restore's destructor re-enables the buttons and returns the focus on every way out of
    // RowClick. canFocus guards against a control that can no longer take the focus.
    struct Restore {
        TFormDocumsBase& form;
        ui::WinControl* focused;
        ~Restore() {
            form.ButtonsEnable();
            if (focused && focused->canFocus()) focused->setFocus();
        }
    } restore{*this, focused};
    // With neither radio button checked, the launch gets Unchosen.
    const DocumYears years = RadioButtonYear->checked() ? DocumYears::Working
                             : RadioButtonAll->checked() ? DocumYears::All
                                                         : DocumYears::Unchosen;
    DocumLaunch(Row, year_, years);
}

// Finds a row button by its component name. Cancel is not in buttons_, so its name gives nullptr,
// just like an unknown name.
ui::GlyphButton* TFormDocumsBase::ButtonOf(std::string_view Name) const {
    for (ui::GlyphButton* b : buttons_)
        if (b->name() == Name) return b;
    return nullptr;
}

// Starts at 450 by 505 with a 26-pixel step, and cannot shrink below 450 by 470.
TFormDocums::TFormDocums(ui::Component* Owner) : TFormDocumsBase(Owner, Rows(), {450, 505}, 26) {
    setCaption("Документы..."_cp);
    setConstraints({.minWidth = 450, .minHeight = 470});
    // Each activation checks the Year radio button again, so a choice of All lasts only until the
    // form is next activated.
    onActivate = [this] { RadioButtonYear->setChecked(true); };
}

// A span over the whole table, whose rows outlive the form.
std::span<const TDocumRow> TFormDocums::Rows() { return kSingle; }

// Here the step is 30 and the starting size 460 by 380. No caption is set and nothing checks a
// radio button, so a press before any choice launches with Unchosen.
TFormDocumsA::TFormDocumsA(ui::Component* Owner) : TFormDocumsBase(Owner, Rows(), {460, 380}, 30) {
    setConstraints({.minWidth = 460, .minHeight = 340});
}

std::span<const TDocumRow> TFormDocumsA::Rows() { return kLists; }

}  // namespace tamo
