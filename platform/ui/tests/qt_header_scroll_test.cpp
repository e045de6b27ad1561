// Header controls, scroll boxes and splitters as real widgets: the mouse
// reaches the model (QT_QPA_PLATFORM=offscreen under CTest).
#include "ui/qt_private.h"
#include "ui/testing.h"
#include "ui/ui.h"
#include "QtArgs.h"
#include "qt_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <initializer_list>

#include <gtest/gtest.h>

namespace {

void mouse(QWidget* w, QEvent::Type type, QPoint p) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A press at `from`, a move to `to` and the release there.
void drag(QWidget* w, QPoint from, QPoint to) {
    mouse(w, QEvent::MouseButtonPress, from);
    mouse(w, QEvent::MouseMove, to);
    mouse(w, QEvent::MouseButtonRelease, to);
}

class QtHeaderScrollTest : public ::testing::Test {
protected:
    // A header of sections of these widths on the form, shown.
    ui::HeaderControl* shownHeader(ui::Form& form, std::initializer_list<int> widths) {
        form.setClientSize(300, 200);
        auto* h = form.add<ui::HeaderControl>("Header");
        h->setBorderWidth(2);
        h->setHeight(21);
        for (int width : widths) h->addSection().setWidth(width);
        form.show();
        ui::application().processMessages();
        return h;
    }

    ui::BackendScope scope{qtArgc, qtArgv, ui::BackendKind::Qt};
};

}  // namespace

TEST_F(QtHeaderScrollTest, MouseClicksAndResizesSections) {
    ui::Form form;
    ui::HeaderControl* h = shownHeader(form, {50, 60});
    std::vector<int> clicked;
    h->onSectionClick = [&](ui::HeaderSection& s) { clicked.push_back(s.index()); };
    QWidget* w = widgetOf(*h);
    ASSERT_NE(w, nullptr);

    mouse(w, QEvent::MouseButtonPress, {80, 10});
    mouse(w, QEvent::MouseButtonRelease, {80, 10});
    EXPECT_EQ(clicked, std::vector<int>{1});

    drag(w, {52, 10}, {72, 10});  // from the first section's right edge
    EXPECT_EQ(h->section(0).width(), 70);
    EXPECT_EQ(clicked.size(), 1u);  // a drag is no click
    form.hide();
}

// A section of no width is hidden: the mouse at its edge grabs its left
// neighbour's, so a drag widens the neighbour and opens no empty column.
TEST_F(QtHeaderScrollTest, AHiddenSectionTakesNoDrag) {
    ui::Form form;
    ui::HeaderControl* h = shownHeader(form, {50, 0, 60});
    QWidget* w = widgetOf(*h);
    ASSERT_NE(w, nullptr);

    drag(w, {52, 10}, {72, 10});  // from the first section's right edge, the hidden one's too
    EXPECT_EQ(h->section(0).width(), 70);
    EXPECT_EQ(h->section(1).width(), 0);
    EXPECT_EQ(h->section(2).width(), 60);
    form.hide();
}

// The filler that ends a row takes no drag at its edge, nor a click.
TEST_F(QtHeaderScrollTest, AFillerTakesNoDragNorClick) {
    ui::Form form;
    ui::HeaderControl* h = shownHeader(form, {50, 14});
    h->section(1).setFiller(true);
    int clicks = 0;
    h->onSectionClick = [&](ui::HeaderSection&) { ++clicks; };
    QWidget* w = widgetOf(*h);
    ASSERT_NE(w, nullptr);

    drag(w, {66, 10}, {166, 10});  // from the filler's right edge
    drag(w, {60, 10}, {60, 10});
    EXPECT_EQ(h->section(0).width(), 50);
    EXPECT_EQ(h->section(1).width(), 14);
    EXPECT_EQ(clicks, 0);
    form.hide();
}

// The bar moves under the mouse while it drags: the drag follows the
// mouse's screen position, not its place on the bar.
TEST_F(QtHeaderScrollTest, MouseDragsASplitter) {
    ui::Form form;
    form.setClientSize(300, 200);
    auto* memo = form.add<ui::Panel>("Memo");
    memo->setBounds(0, 0, 300, 60);
    memo->setAlign(ui::alBottom);
    auto* splitter = form.add<ui::Splitter>("Splitter");
    splitter->setAlign(ui::alBottom);
    auto* list = form.add<ui::Panel>("List");
    list->setAlign(ui::alClient);
    form.show();
    ui::application().processMessages();
    QWidget* w = widgetOf(*splitter);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cursor().shape(), Qt::SplitVCursor);

    mouse(w, QEvent::MouseButtonPress, {10, 1});
    mouse(w, QEvent::MouseMove, {10, -19});  // 20 px up
    mouse(w, QEvent::MouseMove, {10, -9});   // the bar moved: 10 px further up
    mouse(w, QEvent::MouseButtonRelease, {10, -9});
    EXPECT_EQ(memo->height(), 90);
    EXPECT_EQ(widgetOf(*memo)->geometry().height(), 90);
    EXPECT_EQ(w->geometry().top(), splitter->top());
    mouse(w, QEvent::MouseMove, {10, 50});  // no button: no drag
    EXPECT_EQ(memo->height(), 90);
    form.hide();
}

// A scroll box filling a form of Height, holding a panel Width wide that
// scrolls sideways, as a list's columns do.
namespace {
struct SidewaysBox {
    SidewaysBox(int Height, int Width) {
        form.setClientSize(200, Height);
        box = form.add<ui::ScrollBox>("Box");
        box->setBorder(false);
        box->setVertScrollBarVisible(false);
        box->setAlign(ui::alClient);
        content = box->add<ui::Panel>("Content");
        content->setAlign(ui::alLeft);
        content->setWidth(Width);
    }
    ui::Form form;
    ui::ScrollBox* box;
    ui::Panel* content;
};
}  // namespace

TEST_F(QtHeaderScrollTest, TheBarAndTheWheelScrollTheContent) {
    SidewaysBox sideways(100, 600);
    ui::Form& form = sideways.form;
    ui::ScrollBox* box = sideways.box;
    ui::Panel* content = sideways.content;
    form.show();
    ui::application().processMessages();
    QWidget* w = widgetOf(*box);
    ASSERT_NE(w, nullptr);

    ui::ScrollBox::BarGeometry g = box->barGeometry(true);
    ASSERT_GT(g.band.width(), 0);
    QPoint right(g.band.right - 2, g.band.top + 5);  // beside the thumb: a page on
    mouse(w, QEvent::MouseButtonPress, right);
    mouse(w, QEvent::MouseButtonRelease, right);
    EXPECT_EQ(box->horzPosition(), 200);

    QWheelEvent wheel(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    EXPECT_EQ(box->horzPosition(), 260);
    EXPECT_EQ(content->left(), -260);
    form.hide();
}

// A list wider than the scroll box it stands in reads to its last column:
// the thumb dragged to the bar's end, or the right key pressed in the list.
TEST_F(QtHeaderScrollTest, TheThumbAndTheKeysScrollAListToItsEnd) {
    SidewaysBox sideways(120, 500);
    ui::Form& form = sideways.form;
    ui::ScrollBox* box = sideways.box;
    auto* list = sideways.content->add<ui::ListBox>("List");
    list->setAlign(ui::alClient);
    list->items().add("a");
    form.show();
    ui::application().processMessages();
    QWidget* w = widgetOf(*box);
    ASSERT_NE(w, nullptr);

    const ui::ScrollBox::BarGeometry g = box->barGeometry(true);
    ASSERT_GT(g.thumb.width(), 0);
    const QPoint grab(g.thumb.left + 2, g.thumb.top + 5);
    mouse(w, QEvent::MouseButtonPress, grab);
    mouse(w, QEvent::MouseMove, grab + QPoint(g.band.width(), 0));
    mouse(w, QEvent::MouseButtonRelease, grab + QPoint(g.band.width(), 0));
    EXPECT_EQ(box->horzPosition(), 300);

    box->setHorzPosition(0);
    for (int i = 0; i < 10; ++i) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(widgetOf(*list), &right);
    }
    EXPECT_EQ(box->horzPosition(), 300);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(widgetOf(*list), &left);
    EXPECT_EQ(box->horzPosition(), 300 - ui::kScrollStep);
    form.hide();
}
