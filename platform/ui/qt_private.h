// Private to the Qt backend (included only by its qt_*.cpp files).
#pragma once

#include "canvas.h"
#include "control.h"
#include "peer.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string_view>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class QStyle;

namespace ui {
class ComboBox;
class Form;
class HeaderControl;
class PopupMenu;
class ScrollBox;
class Splitter;
}  // namespace ui

namespace ui::qt {

QString qtext(std::string_view cp1251);
std::string cptext(const QString& s);  // what Windows-1251 cannot hold is dropped
QColor qcolor(Color c);
// The original fonts map to installed families: "Microsoft Sans Serif",
// "MS Sans Serif" and "Arial" to Liberation Sans, "Times New Roman" to
// Liberation Serif; DejaVu Sans stands in for anything missing.
QFont qfont(const Font& f);
// A font with its metrics, made once per description (name, size, style).
struct ResolvedFont {
    QFont font;
    QFontMetrics metrics;
};
const ResolvedFont& resolvedFont(const Font& f);
Size extentOf(const Font& f, std::string_view text);
// The fonts made go with the application that made them.
void fontsForget();
QRect qrect(const Rect& r);
Rect rect(const QRect& r);
// The bitmap's pixels, without its transparent colour when it has one.
QImage imageOf(const Bitmap& b);

class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QPainter& p) : p_(p) {}
    void fillRect(const Rect& r) override;
    void frameRect(const Rect& r) override;
    void rectangle(const Rect& r) override;
    void line(Point from, Point to) override;
    void textOut(int x, int y, std::string_view text) override;
    void textRect(const Rect& clip, int x, int y, std::string_view text) override;
    Size textExtent(std::string_view text) override;
    void draw(int x, int y, const Bitmap& b, std::optional<Rect> clip) override;
    void stretchDraw(const Rect& r, const Bitmap& b) override;

private:
    void textDraw(int x, int y, const QString& s, const ResolvedFont& f);

    QPainter& p_;
};

// The mirror of one control: a widget placed at the model's geometry.
class QtPeer : public detail::Peer {
public:
    QtPeer(Control& c, QWidget* w);
    ~QtPeer() override;
    void sync(detail::Aspect a) override;

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Where the widgets of child controls go.
    virtual QWidget* container() const { return widget_; }
    // The peer of a widget or of its nearest registered parent, or null.
    static QtPeer* of(QWidget* w);
    static QWidget* parentContainer(const Control& c);

protected:
    // What the control kind does with an aspect, after the common part.
    virtual void syncOwn(detail::Aspect) {}
    // Copies the whole state of the control; the last step of a peer's
    // constructor.
    void init();

private:
    void enabledSync(QWidget& w, const Control& c);

    Control& control_;
    QWidget* key_;  // the registry's key, even after the widget is gone
    QPointer<QWidget> widget_;
};

// A widget that the model draws: labels, panels, bevels, pictures, gauges,
// frames, the form's client area. Clicks go to the control.
class PaintedWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Maps a further widget to a peer (null: forgets it).
void registerWidget(QWidget* w, QtPeer* p);

std::unique_ptr<detail::Peer> createPeer(Control& c);
std::unique_ptr<detail::Peer> createFormPeer(Form& f);
std::unique_ptr<detail::Peer> createHeaderPeer(HeaderControl& h);
std::unique_ptr<detail::Peer> createScrollBoxPeer(ScrollBox& b);
std::unique_ptr<detail::Peer> createSplitterPeer(Splitter& s);
QtPeer* exactPeer(QWidget* w);

// The form's modal loop: runs until the modal result is set.
void runModalLoop(Form& f);
bool grabForm(Form& f, const QString& pngPath);
std::vector<std::string> droppedDownCut(ComboBox& c);
void popupMenu(PopupMenu& m, Point screen);
// The Qt backend hears of a form that was hidden (the main loop ends).
void formHidden(Form& f);
// While set, Qt's own moves of the focus do not reach the model.
extern bool focusMovesIgnored;
// Where the window manager draws minimise and maximise whatever the window
// asks, gives a window about to be shown the type of window that it draws
// with a close box alone.
void closeOnlyFrameKeep(QWidget& window);
// The platform's style with the focus frame always drawn (owned by the caller).
QStyle* createFormStyle();

}  // namespace ui::qt
