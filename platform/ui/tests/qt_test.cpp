// The sample form as real widgets (QT_QPA_PLATFORM=offscreen under CTest).
#include "printers.h"
#include "sample_form.h"
#include "ui/qt_private.h"
#include "ui/testing.h"
#include "QtArgs.h"
#include "qt_widget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

using namespace om;
namespace t = ui::testing;

namespace {

class QtTest : public ::testing::Test {
protected:
    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
    // A test whose modal loop never ends fails instead of hanging the run.
    QTimer watchdog;

    void SetUp() override {
        watchdog.setInterval(30000);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal loop did not end within 30 s";
            for (ui::Form* f : ui::application().forms())
                if (f->modal()) f->setModalResult(ui::mrAbort);
        });
        watchdog.start();
    }
};

QWidget* windowTitled(const char* utf8) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromUtf8(utf8)) return w;
    return nullptr;
}

// Types as the person does: the key goes to the focus widget (none while
// the window is not active yet).
bool press(int key, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return false;
    QKeyEvent down(QEvent::KeyPress, key, m, text);
    QApplication::sendEvent(target, &down);
    return true;
}

}  // namespace

TEST_F(QtTest, SampleFormShowsAndSavesAPicture) {
    ASSERT_EQ(scope.kind(), ui::BackendKind::Qt);
    sample::SampleForm form;
    form.show();
    ui::application().processMessages();
    QWidget* window = windowTitled("Проба окна");  // Windows-1251 caption shown as Cyrillic
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(form.clientWidth(), form.clientHeight()));
    form.setCaption("Новый заголовок"_cp);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Новый заголовок"));
    form.setCaption("Проба окна"_cp);

    std::filesystem::path png = std::filesystem::current_path() / "sample_form.png";
    std::filesystem::remove(png);
    ASSERT_TRUE(t::savePicture(form, png.string()));
    QImage img(QString::fromStdString(png.string()));
    ASSERT_FALSE(img.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 10);  // not blank: text, frames, the picture, the gauge
    form.hide();
}

TEST_F(QtTest, AlignAndAnchorsFollowAWindowResize) {
    sample::SampleForm form;
    form.show();
    QWidget* window = windowTitled("Проба окна");
    ASSERT_NE(window, nullptr);
    window->resize(520, 400);  // as the person drags the frame
    ui::application().processMessages();
    EXPECT_EQ(form.clientWidth(), 520);
    EXPECT_EQ(form.clientHeight(), 400);
    EXPECT_EQ(form.PanelDown->boundsRect(), ui::Rect::bounds(0, 400 - 19 - 33, 520, 33));
    EXPECT_EQ(form.StatusBarOm->boundsRect(), ui::Rect::bounds(0, 400 - 19, 520, 19));
    EXPECT_EQ(form.BitBtnCancel->left(), 520 - 128);
    EXPECT_EQ(form.ListItems->width(), 240 + 100);
    form.hide();
}

TEST_F(QtTest, KeysReachTheModelAsWindows1251) {
    sample::SampleForm form;
    form.show();
    ui::application().processMessages();
    form.EditName->setFocus();
    ui::application().processMessages();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_TRUE(press(0x0438, QString::fromUtf8("и")));  // upper-case input replaces it
    press(0x4e2d, QString::fromUtf8("中"));               // not in Windows-1251: dropped
    press(Qt::Key_A, "a");
    EXPECT_EQ(form.EditName->text(), "ИA"_cp);
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QString::fromUtf8("ИA"));
    // The form's "Microsoft Sans Serif" 8 bold, drawn with its stand-in.
    EXPECT_EQ(line->font().family(), QString("Liberation Sans"));
    EXPECT_EQ(line->font().pixelSize(), 11);
    EXPECT_TRUE(line->font().bold());

    press(Qt::Key_Plus, "+");  // key preview: to the next control
    EXPECT_EQ(form.activeControl(), form.EditSum);
    press(Qt::Key_1, "1");
    press(Qt::Key_Comma, ",");
    press(Qt::Key_5, "5");
    press(Qt::Key_X, "x");
    EXPECT_EQ(form.EditSum->text(), "1.5");
    form.hide();
}

TEST_F(QtTest, ModalLoopsNestAndTimersRunOnTheEventLoop) {
    sample::SampleForm form;
    // The person: opens the nested form, answers it, then presses Enter. A
    // timer does not fire again while its handler runs, so the nested form
    // is answered by a second one. The steps follow the modal stack, not
    // window activation, which a loaded machine may report late.
    std::vector<std::string> seen;
    ui::Timer outer(nullptr), inner(nullptr);
    outer.setInterval(20);
    inner.setInterval(20);
    outer.onTimer = [&] {
        if (ui::application().topModalForm() != &form) return;
        seen.push_back("SampleForm");
        if (form.nestedResult < 0) {
            form.ButtonMore->click();  // the nested modal loop runs inside this tick
            return;
        }
        t::key(form, ui::VK_RETURN);
    };
    inner.onTimer = [&] {
        ui::Form* top = ui::application().topModalForm();
        if (!top || top == &form) return;
        seen.push_back(top->className());
        t::press(*top, "Да"_cp);
    };
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_EQ(form.nestedResult, ui::mrYes);
    EXPECT_EQ(seen, (std::vector<std::string>{"SampleForm", "NestedForm", "SampleForm"}));
}

TEST_F(QtTest, CloseBoxGivesCancel) {
    sample::NestedForm form(nullptr);
    ui::Timer closer(nullptr);
    closer.setInterval(10);
    closer.onTimer = [&] {
        if (QWidget* w = windowTitled("Вложенная форма")) w->close();
    };
    EXPECT_EQ(form.showModal(), ui::mrCancel);
}

// The frame offers what the border style and icons allow: a dialog frame a
// close box only, a fixed single frame no maximise, a form without border is
// a splash window out of the task list.
TEST_F(QtTest, FramesFollowTheBorderStyle) {
    struct Case {
        ui::BorderStyle style;
        ui::BorderIcons icons;
        Qt::WindowType type;
        bool minimize, maximize, close;
    };
    const Case cases[] = {
        {ui::bsDialog, {}, Qt::Dialog, false, false, true},
        {ui::bsSingle, {.maximize = false}, Qt::Window, true, false, true},
        {ui::bsSingle, {}, Qt::Window, true, false, true},
        {ui::bsSizeable, {}, Qt::Window, true, true, true},
        {ui::bsNone, {}, Qt::SplashScreen, false, false, false},
    };
    for (const Case& c : cases) {
        ui::Form form;
        form.setCaption("Рамка"_cp);
        form.setBorderStyle(c.style);
        form.setBorderIcons(c.icons);
        form.show();
        ui::application().processMessages();
        QWidget* window = windowTitled("Рамка");
        ASSERT_NE(window, nullptr) << c.style;
        const Qt::WindowFlags f = window->windowFlags();
        EXPECT_EQ(window->windowType(), c.type) << c.style;
        EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << c.style;
        EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), c.maximize) << c.style;
        EXPECT_EQ(f.testFlag(Qt::WindowCloseButtonHint), c.close) << c.style;
        form.hide();
    }
}

// The focused button shows the default role and the window shows the focus,
// also after a click moved it there.
TEST_F(QtTest, FocusedButtonIsDrawnAsTheDefaultOne) {
    sample::SampleForm form;
    form.show();
    ui::application().processMessages();
    auto* ok = static_cast<QPushButton*>(static_cast<ui::qt::QtPeer*>(form.BitBtnOK->peer())->widget());
    auto* cancel = static_cast<QPushButton*>(static_cast<ui::qt::QtPeer*>(form.BitBtnCancel->peer())->widget());
    form.EditName->setFocus();
    ui::application().processMessages();
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    form.BitBtnCancel->setFocus();
    ui::application().processMessages();
    EXPECT_FALSE(ok->isDefault());
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_TRUE(cancel->window()->testAttribute(Qt::WA_KeyboardFocusChange));
    form.hide();
}

// A long list reaches the view as a count, not as a widget per row; the
// selection goes both ways. Rows that went inside an update bracket are
// not asked for while the view still counts them.
TEST_F(QtTest, ListViewFollowsItsItemsAndSelection) {
    ui::Form form;
    form.setClientSize(300, 200);
    auto* list = form.add<ui::ListBox>("ListRows");
    list->setBounds(0, 0, 300, 200);
    list->setStyle(ui::lbOwnerDrawFixed);
    list->setItemHeight(20);
    bool pastTheEnd = false;
    int drawn = 0;
    list->onDrawItem = [&](ui::Canvas& c, int i, const ui::Rect& r, ui::OwnerDrawState) {
        pastTheEnd = pastTheEnd || i >= list->count();
        ++drawn;
        c.fillRect(r);
    };
    list->items().beginUpdate();
    for (int i = 0; i < 20000; ++i) list->items().add(std::to_string(i));
    list->items().endUpdate();
    form.show();
    ui::application().processMessages();
    auto* view = static_cast<QAbstractItemView*>(static_cast<ui::qt::QtPeer*>(list->peer())->widget());
    EXPECT_EQ(view->model()->rowCount(), 20000);

    list->setItemIndex(15000);
    EXPECT_EQ(view->currentIndex().row(), 15000);
    view->setCurrentIndex(view->model()->index(3, 0));  // as a click does
    EXPECT_EQ(list->itemIndex(), 3);

    list->items().beginUpdate();
    list->items().clear();
    for (int i = 0; i < 4; ++i) list->items().add(std::to_string(i));
    drawn = 0;
    view->viewport()->repaint();
    EXPECT_GT(drawn, 0);
    EXPECT_FALSE(pastTheEnd);
    list->items().endUpdate();
    ui::application().processMessages();
    EXPECT_EQ(view->model()->rowCount(), 4);
    form.hide();
}

// Fonts are made once per description: the colour is not part of it, the
// name, size and style are.
TEST_F(QtTest, FontsAreMadeOncePerDescription) {
    ui::Font plain;
    plain.name = "Arial";
    ui::Font red = plain, bold = plain, bigger = plain, other = plain;
    red.color = ui::clRed;
    bold.bold = true;
    bigger.size = 10;
    other.name = "Times New Roman";
    const ui::qt::ResolvedFont& made = ui::qt::resolvedFont(plain);
    EXPECT_EQ(&ui::qt::resolvedFont(red), &made);
    for (const ui::Font& f : {bold, bigger, other}) EXPECT_NE(&ui::qt::resolvedFont(f), &made) << f.name;
    EXPECT_TRUE(ui::qt::resolvedFont(bold).font.bold());
    EXPECT_EQ(ui::qt::resolvedFont(bigger).font.pixelSize(), bigger.pixelHeight());
    EXPECT_EQ(made.metrics.height(), QFontMetrics(made.font).height());
}

// Every Windows-1251 byte reaches Qt as its character and comes back.
TEST(QtText, EveryByteReachesQtAndComesBack) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, char(b));
        const QString q = ui::qt::qtext(byte);
        EXPECT_EQ(q, QString::fromStdString(om::cp1251ToUtf8(byte))) << b;
        EXPECT_EQ(ui::qt::cptext(q), byte) << b;
    }
    EXPECT_EQ(ui::qt::qtext("Ёлка №5"_cp), QString::fromUtf8("Ёлка №5"));
}

namespace {

// An edit in a disabled panel takes no input but reads as normal text; an
// edit disabled itself is greyed. A control out of the tab order is not
// where Qt puts the focus of a window that comes forward.
TEST_F(QtTest, ControlsInADisabledPanelReadAsNormalText) {
    ui::Form form;
    form.setClientSize(300, 200);
    auto* panel = form.add<ui::Panel>("Panel");
    panel->setBounds(0, 0, 300, 100);
    auto* inside = panel->add<ui::Edit>("Inside");
    inside->setBounds(8, 8, 100, 21);
    auto* greyed = form.add<ui::Edit>("Greyed");
    greyed->setBounds(8, 120, 100, 21);
    greyed->setEnabled(false);
    greyed->setTabStop(false);
    panel->setEnabled(false);
    form.show();
    ui::application().processMessages();
    QWidget* edit = widgetOf(*inside);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text),
              edit->palette().color(QPalette::Active, QPalette::Text));
    QWidget* grey = widgetOf(*greyed);
    EXPECT_NE(grey->palette().color(QPalette::Disabled, QPalette::Text),
              grey->palette().color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(grey->focusPolicy(), Qt::ClickFocus);
    form.hide();
}

}  // namespace

namespace {

// Whether a window was already maximised each time it was shown, by its
// title: a window manager frames a window as it first maps it, and a
// maximise that follows the map can be lost.
class ShownStates : public QObject {
public:
    std::map<QString, std::vector<bool>> maximized;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (e->type() == QEvent::Show && w && w->isWindow())
            maximized[w->windowTitle()].push_back(w->windowState().testFlag(Qt::WindowMaximized));
        return false;
    }
};

// A window maximised whenever it is activated maps maximised every time it
// opens, modal or not; another window opens as it was designed.
TEST_F(QtTest, AWindowMaximisedWhenActiveMapsMaximisedEachTimeItOpens) {
    ShownStates seen;
    qApp->installEventFilter(&seen);
    ui::Form journal, dialog;
    journal.setCaption("Journal");
    journal.setPosition(ui::poScreenCenter);
    journal.setMaximizedWhenActive(true);
    dialog.setCaption("Dialog");
    for (ui::Form* form : {&journal, &dialog}) {
        form->setClientSize(400, 300);
        for (int opening = 0; opening < 2; ++opening) {
            form->show();
            ui::application().processMessages();
            form->hide();
        }
        QTimer::singleShot(0, [form] { form->setModalResult(ui::mrCancel); });
        form->showModal();
    }
    qApp->removeEventFilter(&seen);
    EXPECT_EQ(seen.maximized["Journal"], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(seen.maximized["Dialog"], (std::vector<bool>{false, false, false}));
    EXPECT_EQ(journal.windowState(), ui::wsMaximized);
}

// The window manager maximises a window (its title bar's button, a double
// click on the title): the window fills the screen's work area from its
// origin, frame and all, the model hears of it, and what the program does
// with the window's size afterwards (a least size measured again, a layout
// asking for room) neither moves it nor shrinks it; restored, it comes back
// to its size and place. A window left at the work area's size but moved
// back to its old place would hang its frame's bottom edge (the window
// manager's resize handle under the status bar) off the screen, cut short.
TEST_F(QtTest, AWindowMaximisedByTheWindowManagerStaysMaximised) {
    ui::Form form;
    form.setCaption("Maximised");
    form.setBounds(22, 73, 500, 400);
    form.setConstraints({.minWidth = 400, .minHeight = 300});
    form.show();
    ui::application().processMessages();
    QWidget* window = windowTitled("Maximised");
    ASSERT_NE(window, nullptr);
    const QRect normal = window->geometry();
    const QRect screen = window->screen()->availableGeometry();
    auto fills = [&] { return window->isMaximized() && window->frameGeometry() == screen; };

    window->setWindowState(Qt::WindowMaximized);  // as the window manager does
    ui::application().processMessages();
    EXPECT_TRUE(fills()) << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
                         << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_EQ(form.windowState(), ui::wsMaximized);
    EXPECT_EQ(form.clientWidth(), window->width());

    form.setConstraints({.minWidth = 420, .minHeight = 320});
    form.setClientSize(form.clientWidth(), form.clientHeight() + 20);
    ui::application().processMessages();
    EXPECT_TRUE(fills()) << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
                         << window->frameGeometry().width() << "x" << window->frameGeometry().height();

    window->setWindowState(Qt::WindowNoState);
    ui::application().processMessages();
    EXPECT_EQ(window->geometry(), normal);
    // The frame with the window manager's bottom edge lies whole on the
    // screen again: none of it was left beyond the screen's bottom.
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_EQ(form.windowState(), ui::wsNormal);
    EXPECT_EQ(form.left(), window->x());
    EXPECT_EQ(form.top(), window->y());
    EXPECT_EQ(form.clientWidth(), normal.width());
    EXPECT_EQ(form.clientHeight(), normal.height());
    form.hide();
}

// The window manager maximises and restores a window again and again (its
// title bar's button, a double click on the title), and a window first
// shown maximised has no normal place of the window manager's own: each
// restore brings the window back at its last normal place and size, whole
// on the screen, as the model has it; a place partly off the screen is
// moved inside, every time.
TEST_F(QtTest, EveryRestoreBringsTheWindowBackWholeAtItsLastNormalPlace) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* caption;
        QPoint place;
    };
    for (const Case& c : {Case{"Inside", {40, 30}}, Case{"Over the edge", screen.bottomRight() - QPoint(200, 150)}}) {
        SCOPED_TRACE(c.caption);
        ui::Form form;
        form.setCaption(c.caption);
        form.setConstraints({.minWidth = 300, .minHeight = 200});
        form.setBounds(c.place.x(), c.place.y(), 500, 400);
        form.setMaximizedWhenActive(true);
        form.show();
        ui::application().processMessages();
        form.setMaximizedWhenActive(false);  // only the window manager maximises it from here
        QWidget* window = windowTitled(c.caption);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isMaximized());
        QWindow* handle = window->windowHandle();
        const QSize client(500 - form.frameSize().width, 400 - form.frameSize().height);
        std::optional<QPoint> place;
        for (int cycle = 0; cycle < 5; ++cycle) {
            SCOPED_TRACE(cycle);
            handle->setWindowStates(Qt::WindowNoState);
            ui::application().processMessages();
            const QRect frame = window->frameGeometry();
            // Moved inside, the place is the first restore's from then on.
            if (!place) place = screen.contains(QRect(c.place, frame.size())) ? c.place : frame.topLeft();
            EXPECT_EQ(form.windowState(), ui::wsNormal);
            EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                                << frame.height();
            EXPECT_EQ(frame.topLeft(), *place);
            EXPECT_EQ(window->size(), client);
            EXPECT_EQ(QPoint(form.left(), form.top()), *place);
            EXPECT_EQ(QSize(form.clientWidth(), form.clientHeight()), client);
            handle->setWindowStates(Qt::WindowMaximized);
            ui::application().processMessages();
            EXPECT_EQ(form.windowState(), ui::wsMaximized);
        }
        form.hide();
    }
}

// A drop-down list is read to choose: it opens as wide as its longest item,
// within the screen, and an item longer than the screen allows wraps onto
// more lines there rather than end cut.
TEST_F(QtTest, ADropDownListShowsItsItemsWhole) {
    ui::Form form;
    form.setCaption("Drop-down");
    form.setClientSize(300, 100);
    auto* combo = form.add<ui::ComboBox>("ComboBoxKind");
    combo->setStyle(ui::csDropDownList);
    combo->setBounds(8, 8, 120, 21);
    std::string screenLong;
    for (int i = 0; i < 80; ++i) screenLong += "слово "_cp;
    for (const std::string& item : {"короткий"_cp, "пункт заметно длиннее самого поля выбора"_cp, screenLong})
        combo->items().add(item);
    form.show();
    ui::application().processMessages();
    EXPECT_EQ(t::droppedDownCut(*combo), std::vector<std::string>{});
    form.hide();
}

// The person drags a window by its title: the model takes its new place,
// so that the next placing of the window (a size measured again) leaves it
// where it was dragged rather than putting it back.
TEST_F(QtTest, AWindowMovedByThePersonStaysWhereItWasMoved) {
    ui::Form form;
    form.setCaption("Moved");
    form.setBounds(22, 73, 500, 400);
    form.show();
    ui::application().processMessages();
    QWidget* window = windowTitled("Moved");
    ASSERT_NE(window, nullptr);

    window->move(140, 95);  // as the window manager moves it at the drag
    ui::application().processMessages();
    EXPECT_EQ(form.left(), 140);
    EXPECT_EQ(form.top(), 95);

    form.setClientSize(form.clientWidth() + 20, form.clientHeight() + 10);
    ui::application().processMessages();
    EXPECT_EQ(window->pos(), QPoint(140, 95));
    EXPECT_EQ(window->size(), QSize(form.clientWidth(), form.clientHeight()));
    form.hide();
}

}  // namespace

// A key whose handler opens a modal window leaves the focus nowhere until the
// window manager gives it back; the widget ignores the key, which travels up
// to the window, and the window must not hand it to the model again.
TEST_F(QtTest, AKeyLeftWithoutFocusReachesTheModelOnce) {
    ui::Form form;
    form.setClientSize(300, 200);
    auto* list = form.add<ui::ListBox>("ListRows");
    list->setBounds(0, 0, 300, 200);
    list->items().add("1");
    int seen = 0;
    list->onKeyDown = [&](ui::Key& Key, ui::ShiftState) {
        if (Key != ui::VK_INSERT) return;
        ++seen;
        press(Qt::Key_Escape);  // typed into the modal window meanwhile
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    };
    form.show();
    ui::application().processMessages();
    list->setFocus();
    ui::application().processMessages();
    ASSERT_TRUE(press(Qt::Key_Insert));
    EXPECT_EQ(seen, 1);

    // A new stroke to the window while nothing has the focus still counts.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(widgetOf(form), &again);
    EXPECT_EQ(seen, 2);
    form.hide();
}

// A button that is disabled while it works keeps the focus, as on the
// original platform: the next control hears nothing of it, and Tab goes on
// from the button.
TEST_F(QtTest, AButtonDisabledWhileItWorksKeepsTheFocus) {
    ui::Form form;
    form.setClientSize(300, 100);
    auto* number = form.add<ui::Edit>("EditNum");
    number->setBounds(8, 8, 80, 21);
    auto* next = form.add<ui::Button>("ButtonNum");
    next->setBounds(96, 8, 120, 25);
    next->setCaption("Найти следующий"_cp);
    auto* date = form.add<ui::Edit>("EditDate");
    date->setBounds(8, 40, 80, 21);
    int dateEntered = 0;
    date->onEnter = [&] { ++dateEntered; };
    next->onClick = [&] {
        next->setEnabled(false);
        number->setText("7");
        next->setEnabled(true);
    };
    form.show();
    ui::application().processMessages();
    next->setFocus();
    ui::application().processMessages();
    ASSERT_EQ(QApplication::focusWidget(), widgetOf(*next));

    next->click();
    ui::application().processMessages();
    EXPECT_EQ(number->text(), "7");
    EXPECT_EQ(form.activeControl(), next);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(*next));
    EXPECT_EQ(dateEntered, 0);

    press(Qt::Key_Tab);
    EXPECT_EQ(form.activeControl(), date);
    EXPECT_EQ(dateEntered, 1);
    form.hide();
}
