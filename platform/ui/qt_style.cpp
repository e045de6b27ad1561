// Qt backend: the style the forms are drawn with. It is the platform's
// style, except that the focus frame is drawn as the original platform draws
// it: a dotted rectangle inside the focused control, always, not only after
// a Tab (the styles' faint frame is hard to see, and a focused default button
// would look just like the default button beside an edit that has the focus).
#include "qt_private.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace ui::qt {

namespace {

void focusFrameDraw(QPainter& painter, const QRect& rect, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

class FocusFrameStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) focusFrameDraw(*painter, option->rect, option->palette);
        else QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Push buttons show their focus only by an outline colour in some
    // styles: they get the frame as well.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus))
            focusFrameDraw(*painter, subElementRect(SE_PushButtonFocusRect, option, widget), option->palette);
    }
};

}  // namespace

QStyle* createFormStyle() { return new FocusFrameStyle; }

}  // namespace ui::qt
