// Qt backend: forms as top-level windows, their menus, modal loops and
// pop-up menus.
#include "application.h"
#include "form.h"
#include "menus.h"
#include "qt_private.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <map>
#include <optional>

namespace ui::qt {

using detail::Aspect;

namespace {

class FormPeer;

// The window: an optional menu bar over the client area, which holds the
// controls.
class FormWindow final : public QWidget {
public:
    FormWindow() : QWidget(nullptr, Qt::Window) {}
    FormPeer* peer = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent* e) override;
};

QString itemText(const MenuItem& item) {
    QString text = qtext(item.caption());
    if (!item.shortCut().empty()) text += '\t' + qtext(shortCutText(item.shortCut()));
    return text;
}

// Fills a Qt menu from the items below parent; a chosen item is clicked.
void fillMenu(QMenu* menu, const MenuItem& parent, const ImageList* images,
              const std::function<void(MenuItem*)>& chosen) {
    for (MenuItem* item : parent.items()) {
        if (!item->visible()) continue;
        if (item->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (!item->items().empty()) {
            QMenu* sub = menu->addMenu(itemText(*item));
            sub->setEnabled(item->enabled());
            fillMenu(sub, *item, images, chosen);
            continue;
        }
        QAction* a = menu->addAction(itemText(*item));
        a->setEnabled(item->enabled());
        a->setCheckable(item->checked());
        a->setChecked(item->checked());
        if (images && item->imageIndex() >= 0 && item->imageIndex() < images->count())
            a->setIcon(QIcon(QPixmap::fromImage(imageOf(images->image(item->imageIndex())))));
        QObject::connect(a, &QAction::triggered, menu, [item, chosen] { chosen(item); });
    }
}

class FormPeer final : public QtPeer {
public:
    explicit FormPeer(Form& f) : QtPeer(f, new FormWindow), form_(f), client_(new PaintedWidget(widget())) {
        window()->peer = this;
        registerWidget(client_, this);
        client_->setAutoFillBackground(true);
        rebuildMenu();
        init();
    }

    ~FormPeer() override {
        registerWidget(client_, nullptr);
        if (loop) loop->quit();
        window()->peer = nullptr;
    }

    QWidget* container() const override { return client_; }
    Form& form() const { return form_; }
    FormWindow* window() const { return static_cast<FormWindow*>(widget()); }

    void sync(Aspect a) override {
        FormWindow* w = window();
        switch (a) {
        case Aspect::Bounds: placeWindow(); break;
        case Aspect::Visible: showOrHide(); break;
        case Aspect::Enabled: w->setEnabled(form_.enabled()); break;
        case Aspect::Text: w->setWindowTitle(qtext(form_.caption())); break;
        case Aspect::Font: w->setFont(qfont(form_.font())); [[fallthrough]];
        case Aspect::Color: {
            QPalette pal = client_->palette();
            pal.setColor(QPalette::Window, qcolor(form_.color()));
            client_->setPalette(pal);
            break;
        }
        case Aspect::Style: restyle(); break;
        case Aspect::Items: rebuildMenuLater(); break;
        case Aspect::ModalResult:
            if (loop) loop->quit();
            break;
        case Aspect::Paint: client_->update(); break;
        case Aspect::Focus:
            if (w->isVisible()) w->activateWindow();
            break;
        default: break;
        }
    }

    void layoutWindow() {
        int bar = menuBarHeight();
        if (menuBar_) menuBar_->setGeometry(0, 0, window()->width(), bar);
        client_->setGeometry(0, bar, window()->width(), std::max(0, window()->height() - bar));
    }

    void windowResized() {
        layoutWindow();
        if (!placing_) geometryTaken();
    }

    void windowMoved() {
        if (!placing_) geometryTaken();
    }

    // The window manager's maximise, minimise and restore reach the model,
    // so that nothing the program does afterwards shows the window in the
    // state it had before. A restore, the person's or the program's, puts
    // the window back where the model kept it.
    void windowStateChanged(Qt::WindowStates old) {
        if (stateOf(old) == wsNormal) frameLearnt();
        const WindowState state = stateOf(window()->windowState());
        form_.userStateChanged(state);
        if (state == wsNormal && stateOf(old) != wsNormal) placeRestored();
    }

    QEventLoop* loop = nullptr;

private:
    static WindowState stateOf(Qt::WindowStates s) {
        return s & Qt::WindowMinimized                            ? wsMinimized
               : s & (Qt::WindowMaximized | Qt::WindowFullScreen) ? wsMaximized
                                                                  : wsNormal;
    }

    int menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

    QSize windowSize() const { return {form_.clientWidth(), form_.clientHeight() + menuBarHeight()}; }

    bool sizeable() const {
        BorderStyle s = form_.borderStyle();
        return s == bsSizeable || s == bsSizeToolWin;
    }

    // Whether the window manager holds the window's size and place: a
    // maximised or minimised window keeps them until it is restored, which
    // brings back the size and place it had.
    bool managed() const {
        return window()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
    }

    // The model takes the place and size the window manager or the person
    // gave the window, both at once: a resize that arrives before its move
    // must not put the window back at the old place. The model's echo
    // places nothing; what a handler changed on the way is placed after.
    void geometryTaken() {
        FormWindow* w = window();
        everManaged_ = everManaged_ || managed();
        if (!everManaged_) frameLearnt();
        if (restoring_ && !managed()) {
            // Reported late, the maximised place or size is the window manager's, not the person's.
            const QRect frame = w->frameGeometry(), screen = w->screen()->availableGeometry();
            restoring_ = frame.topLeft() == screen.topLeft() ||
                         (frame.width() >= screen.width() && frame.height() >= screen.height());
            if (restoring_) {
                placeRestored();
                return;
            }
        }
        const bool was = taking_;
        taking_ = true;
        const QPoint at = framePlace();
        if (form_.visible() && (at.x() != form_.left() || at.y() != form_.top())) form_.userMoved(at.x(), at.y());
        const QSize s = client_->size();
        if (s.width() != form_.clientWidth() || s.height() != form_.clientHeight())
            form_.userResized(s.width(), s.height());
        taking_ = was;
        if (!taking_ && w->size() != windowSize()) placeWindow();
    }

    // The window manager restores a window to a place of its own, which can
    // be the maximised one (a window first shown maximised, or one it was
    // told to move while maximised) and then hangs over the screen's edges.
    // The window goes back to the normal place and size the model kept,
    // moved and shrunk where need be to lie whole on the screen with the
    // frame a normal window has there; the model takes what it got. The
    // maximised place, reported after the restore, gives way to this one
    // until the window is seen at another.
    void placeRestored() {
        FormWindow* w = window();
        if (!w->isVisible()) return;
        restoring_ = true;
        // Right after a restore the frame still reads as the maximised one.
        const QMargins frame = normalFrame().value_or(frameNow());
        const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
        const QSize size = windowSize() + margins;
        const QSize least = w->minimumSize() + margins;
        const Rect whole = keptInside(Rect::bounds(form_.left(), form_.top(), size.width(), size.height()),
                                      rect(w->screen()->availableGeometry()), {least.width(), least.height()});
        const QSize client(whole.width() - margins.width(), whole.height() - margins.height());
        placing_ = true;
        w->setGeometry(QRect(QPoint(whole.left + frame.left(), whole.top + frame.top()), client));
        placing_ = false;
        layoutWindow();
        // Taken as placed: what the window reads as its frame is not yet the normal one.
        form_.userMoved(whole.left, whole.top);
        form_.userResized(client_->width(), client_->height());
    }

    // The frame the window manager puts around a normal window of a kind,
    // learnt from any window of that kind while it was never maximised or as
    // it leaves the normal state (a window just restored may still read the
    // maximised one): a window first shown maximised is restored by it, or
    // by that of another kind, which is likely the same.
    static std::map<Qt::WindowFlags::Int, QMargins>& normalFrames() {
        static std::map<Qt::WindowFlags::Int, QMargins> frames;
        return frames;
    }

    std::optional<QMargins> normalFrame() const {
        const auto learnt = normalFrames().find(window()->windowFlags());
        if (learnt != normalFrames().end()) return learnt->second;
        if (!normalFrames().empty()) return normalFrames().begin()->second;
        return std::nullopt;
    }

    void frameLearnt() {
        const QMargins now = frameNow();
        if (window()->isVisible() && !now.isNull()) normalFrames()[window()->windowFlags()] = now;
    }

    // Where the frame of a normal window lies, by the frame learnt: what
    // the window reads as its frame lags behind a restore.
    QPoint framePlace() const {
        const std::optional<QMargins> frame = normalFrame();
        if (managed() || !everManaged_ || !frame) return window()->pos();
        return window()->geometry().topLeft() - QPoint(frame->left(), frame->top());
    }

    QMargins frameNow() const {
        const QRect frame = window()->frameGeometry(), inner = window()->geometry();
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    }

    void placeWindow() {
        FormWindow* w = window();
        if (taking_ || managed()) {
            layoutWindow();
            return;
        }
        placing_ = true;
        QSize size = windowSize();
        if (!sizeable()) w->setFixedSize(size);
        else if (w->size() != size) w->resize(size);
        if (w->pos() != QPoint(form_.left(), form_.top())) w->move(form_.left(), form_.top());
        placing_ = false;
        layoutWindow();
    }

    // What the frame offers follows the border style and the border icons,
    // as the original platform draws them: a dialog frame has a close box
    // only; a fixed single frame keeps its minimise box but cannot be resized
    // or maximised; a form without border is a splash window, out of the
    // window manager's task list (the title window, the wait window).
    Qt::WindowFlags flags() const {
        const BorderIcons icons = form_.borderIcons();
        const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const Qt::WindowFlags closing = icons.systemMenu ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                                         : Qt::WindowFlags();
        Qt::WindowFlags f;
        switch (form_.borderStyle()) {
        case bsNone: f = Qt::SplashScreen | Qt::FramelessWindowHint; break;
        case bsToolWindow:
        case bsSizeToolWin: f = Qt::Tool | titled | Qt::WindowCloseButtonHint; break;
        case bsDialog: f = Qt::Dialog | titled | closing; break;
        default:
            f = Qt::Window | titled | closing;
            if (icons.systemMenu && icons.minimize) f |= Qt::WindowMinimizeButtonHint;
            if (icons.systemMenu && icons.maximize && sizeable()) f |= Qt::WindowMaximizeButtonHint;
            break;
        }
        if (form_.stayOnTop()) f |= Qt::WindowStaysOnTopHint;
        return f;
    }

    // A framed window that offers neither minimise nor maximise.
    bool closeOnlyFrame() const {
        const Qt::WindowFlags f = flags();
        return f.testFlag(Qt::WindowTitleHint) &&
               !(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }

    void restyle() {
        FormWindow* w = window();
        if (w->windowFlags() != flags()) {
            bool shown = w->isVisible();
            w->setWindowFlags(flags());
            if (shown) w->show();
        }
        w->setWindowOpacity(form_.alphaBlend() ? form_.alphaBlendValue() / 255.0 : 1.0);
        Constraints c = form_.constraints();
        Size frame = form_.frameSize();
        int bar = menuBarHeight();
        if (sizeable()) {
            w->setMinimumSize(c.minWidth > 0 ? std::max(0, c.minWidth - frame.width) : 0,
                              c.minHeight > 0 ? std::max(0, c.minHeight - frame.height) + bar : 0);
            w->setMaximumSize(c.maxWidth > 0 ? std::max(0, c.maxWidth - frame.width) : QWIDGETSIZE_MAX,
                              c.maxHeight > 0 ? std::max(0, c.maxHeight - frame.height) + bar : QWIDGETSIZE_MAX);
        }
        const Bitmap& icon = application().icon();
        if (!icon.empty()) w->setWindowIcon(QIcon(QPixmap::fromImage(imageOf(icon))));
        placeWindow();
        Qt::WindowStates shown = w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
        if (w->isVisible() && shown != wantedState()) showInState();
    }

    Qt::WindowStates wantedState() const {
        switch (form_.windowState()) {
        case wsMaximized: return Qt::WindowMaximized;
        case wsMinimized: return Qt::WindowMinimized;
        default: return Qt::WindowNoState;
        }
    }

    void showInState() {
        FormWindow* w = window();
        switch (form_.windowState()) {
        case wsMaximized: w->showMaximized(); break;
        case wsMinimized: w->showMinimized(); break;
        default: w->showNormal(); break;
        }
    }

    void showOrHide() {
        FormWindow* w = window();
        if (!form_.visible()) {
            w->hide();
            formHidden(form_);
            return;
        }
        restyle();
        w->setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
        Form* owner = application().activeForm();
        if (owner && owner != &form_ && owner->peer()) {
            w->winId();
            QWidget* ownerWindow = static_cast<QtPeer*>(owner->peer())->widget();
            if (w->windowHandle() && ownerWindow->windowHandle())
                w->windowHandle()->setTransientParent(ownerWindow->windowHandle());
        }
        if (closeOnlyFrame()) closeOnlyFrameKeep(*w);
        showInState();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();  // it cannot
        w->activateWindow();
    }

    // Menus change while their own handlers run: rebuild from the event loop.
    void rebuildMenuLater() {
        if (menuPending_) return;
        menuPending_ = true;
        QWidget* key = widget();
        QMetaObject::invokeMethod(
            widget(),
            [key] {
                if (auto* p = dynamic_cast<FormPeer*>(exactPeer(key))) p->rebuildMenu();
            },
            Qt::QueuedConnection);
    }

    void rebuildMenu() {
        menuPending_ = false;
        MainMenu* menu = form_.menu();
        if (!menu) {
            delete menuBar_;
            menuBar_ = nullptr;
        } else {
            if (!menuBar_) menuBar_ = new QMenuBar(window());
            menuBar_->clear();
            auto click = [](MenuItem* item) { item->click(); };
            for (MenuItem* item : menu->items().items()) {
                if (!item->visible()) continue;
                if (item->items().empty()) {
                    QAction* a = menuBar_->addAction(itemText(*item));
                    a->setEnabled(item->enabled());
                    QObject::connect(a, &QAction::triggered, menuBar_, [item] { item->click(); });
                    continue;
                }
                QMenu* sub = menuBar_->addMenu(itemText(*item));
                sub->setEnabled(item->enabled());
                fillMenu(sub, *item, menu->images(), click);
            }
            menuBar_->show();
        }
        placeWindow();
    }

    Form& form_;
    PaintedWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    bool placing_ = false;
    bool taking_ = false;
    bool menuPending_ = false;
    bool everManaged_ = false;  // maximised or minimised once, its frame no longer read as it is
    bool restoring_ = false;  // restored, and not yet seen at another place than the maximised one
};

void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();  // the model decides, and hides the window itself
    if (peer) peer->form().close();
}

void FormWindow::resizeEvent(QResizeEvent*) {
    if (peer) peer->windowResized();
}

void FormWindow::moveEvent(QMoveEvent*) {
    if (peer) peer->windowMoved();
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (peer && e->type() == QEvent::WindowStateChange)
        peer->windowStateChanged(static_cast<QWindowStateChangeEvent*>(e)->oldState());
}

FormPeer* formPeer(Form& f) { return dynamic_cast<FormPeer*>(static_cast<detail::Peer*>(f.peer())); }

}  // namespace

std::unique_ptr<detail::Peer> createFormPeer(Form& f) { return std::make_unique<FormPeer>(f); }

void runModalLoop(Form& f) {
    FormPeer* p = formPeer(f);
    if (!p) return;
    QEventLoop loop;
    p->loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (FormPeer* still = formPeer(f)) still->loop = nullptr;
}

bool grabForm(Form& f, const QString& pngPath) {
    FormPeer* p = formPeer(f);
    return p && p->window()->grab().save(pngPath, "PNG");
}

void popupMenu(PopupMenu& m, Point screen) {
    QMenu menu;
    MenuItem* chosen = nullptr;
    fillMenu(&menu, m.items(), m.images(), [&chosen](MenuItem* item) { chosen = item; });
    menu.exec(QPoint(screen.x, screen.y));
    if (chosen) chosen->click();
}

}  // namespace ui::qt
