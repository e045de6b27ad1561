// Qt backend: the application object, the event loop, timers, keyboard and
// mouse routing into the model, and the choice of backend.
#include "application.h"
#include "backend.h"
#include "form.h"
#include "menus.h"
#include "qt_private.h"
#include "timer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <unordered_map>

namespace ui {

namespace qt {

namespace {

Key virtualKey(const QKeyEvent& e) {
    int k = e.key();
    bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Plus: return keypad ? VK_ADD : 187;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : 189;
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    default: return 0;  // letters of other layouts arrive as characters only
    }
}

ShiftState shiftOf(Qt::KeyboardModifiers m) {
    return {bool(m & Qt::ShiftModifier), bool(m & Qt::ControlModifier), bool(m & Qt::AltModifier)};
}

bool onFormWindow(QWidget* w) {
    QtPeer* p = QtPeer::of(w->window());
    return p && dynamic_cast<Form*>(&p->control());
}

QEventLoop* mainLoop = nullptr;
Form* mainLoopForm = nullptr;

class QtBackend final : public QObject, public detail::Backend {
public:
    QtBackend() {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) { focusMoved(now); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* w) { windowActivated(w); });
    }

    ~QtBackend() override {
        qApp->removeEventFilter(this);
        for (auto& [timer, q] : timers_) delete q;
    }

    std::unique_ptr<detail::Peer> createPeer(Control& c) override { return qt::createPeer(c); }

    bool waitModal(Form& f) override {
        runModalLoop(f);
        return true;
    }

    void runMainLoop(Form& f) override {
        QEventLoop loop;
        mainLoop = &loop;
        mainLoopForm = &f;
        loop.exec();
        mainLoop = nullptr;
        mainLoopForm = nullptr;
    }

    void processMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    void waitMessages(int maxMs) override {
        QTimer wake;  // bounds the sleep when no message and no timer comes
        wake.setSingleShot(true);
        wake.start(maxMs);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    void timerChanged(Timer& t) override {
        QTimer*& q = timers_[&t];
        if (!q) {
            q = new QTimer;
            QObject::connect(q, &QTimer::timeout, q, [&t] { t.fire(); });
        }
        if (t.running()) q->start(t.interval());
        else q->stop();
    }

    void timerGone(Timer& t) override {
        auto it = timers_.find(&t);
        if (it == timers_.end()) return;
        QObject::disconnect(it->second, nullptr, nullptr, nullptr);
        it->second->stop();
        it->second->deleteLater();  // it may be firing right now
        timers_.erase(it);
    }

    Size textExtent(const Font& f, std::string_view text) override { return extentOf(f, text); }

    Size screenSize() override {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? Size{s->geometry().width(), s->geometry().height()} : Size{1024, 768};
    }

    Point clientToScreen(const Control& c, Point p) override {
        auto* peer = static_cast<QtPeer*>(c.peer());
        if (!peer) return detail::headlessBackend().clientToScreen(c, p);
        QWidget* w = dynamic_cast<const Form*>(&c) ? peer->container() : peer->widget();
        QPoint q = w->mapToGlobal(QPoint(p.x, p.y));
        return {q.x(), q.y()};
    }

    std::vector<std::string> fontNames() override {
        std::vector<std::string> names = {"Microsoft Sans Serif", "MS Sans Serif", "Arial", "Times New Roman"};
        for (const QString& family : QFontDatabase::families()) names.push_back(cptext(family));
        return names;
    }

    void popup(PopupMenu& m, Point p) override { popupMenu(m, p); }

    std::vector<std::string> droppedDownCut(ComboBox& c) override { return qt::droppedDownCut(c); }

    bool savePicture(Form& f, const std::string& path) override {
        return grabForm(f, QString::fromStdString(path));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::KeyPress: return keyPressed(w, *static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress: windowClicked(w); return false;
        case QEvent::Enter: hovered(w); return false;
        case QEvent::ContextMenu: return contextMenu(w, *static_cast<QContextMenuEvent*>(e));
        default: return false;
        }
    }

private:
    // A key goes through the model once, when it reaches the focus widget.
    // One the model left to the widget and the widget ignored travels on up
    // to the window; if a modal window opened by that key took the focus
    // with it, the focus is not back yet (the window manager gives it back
    // later), and the window must not take the same stroke for a new one.
    static bool keyPressed(QWidget* w, const QKeyEvent& e) {
        QWidget* focus = QApplication::focusWidget();
        if (focus ? w != focus : !w->isWindow()) return false;
        static struct {
            const QKeyEvent* event = nullptr;
            quint64 time = 0;
            int key = 0;
            QPointer<QWidget> target;
        } last;
        if (!focus && &e == last.event && e.timestamp() == last.time && e.key() == last.key && last.target &&
            w->isAncestorOf(last.target))
            return false;
        if (!onFormWindow(w)) return false;  // drop-down lists and menus keep their keys
        QtPeer* p = QtPeer::of(w);
        Form* f = p ? p->control().form() : nullptr;
        if (!f) return false;
        char ch = 0;
        bool foreign = false;
        QString text = e.text();
        // With Alt held some platforms send no text; the key names the letter.
        if (text.isEmpty() && (e.modifiers() & Qt::AltModifier) && e.key() >= 0x20 && e.key() < 0x10000)
            text = QString(QChar(char16_t(e.key()))).toLower();
        if (text.size() == 1) {
            std::string c = cptext(text);
            if (c.size() == 1) ch = c[0];
            else foreign = text[0].unicode() >= 0x20;  // Windows-1251 cannot hold it
        }
        bool native = f->dispatchKey(virtualKey(e), shiftOf(e.modifiers()), ch, true);
        // Noted after the model is done with it: keys typed into a modal
        // window it opened came in between.
        last = {&e, e.timestamp(), e.key(), w};
        return !native || foreign;
    }

    // A click into a window gives it the keyboard too. Window managers do
    // that themselves, except for windows they frame as helpers (see
    // closeOnlyFrameKeep), which then have to ask.
    static void windowClicked(QWidget* w) {
        QWidget* window = w->window();
        if (!window->isActiveWindow() && onFormWindow(window)) window->activateWindow();
    }

    static void hovered(QWidget* w) {
        if (!onFormWindow(w)) return;
        QtPeer* p = QtPeer::of(w);
        const Control* c = p ? &p->control() : nullptr;
        while (c && c->hint().empty()) c = c->parent();
        application().setHint(c ? longHint(c->hint()) : std::string());
    }

    static bool contextMenu(QWidget* w, const QContextMenuEvent& e) {
        if (!onFormWindow(w)) return false;
        QtPeer* p = QtPeer::of(w);
        for (Control* c = p ? &p->control() : nullptr; c; c = c->parent()) {
            if (PopupMenu* m = c->popupMenu()) {
                m->popup(e.globalPos().x(), e.globalPos().y());
                return true;
            }
        }
        return false;
    }

    static void focusMoved(QWidget* now) {
        if (focusMovesIgnored) return;
        focusShown(now);
        QtPeer* p = now ? QtPeer::of(now) : nullptr;
        auto* c = p ? dynamic_cast<WinControl*>(&p->control()) : nullptr;
        if (!c || dynamic_cast<Form*>(c)) return;
        if (Form* f = c->form()) f->userFocused(c, QApplication::mouseButtons() != Qt::NoButton);
    }

    // Styles draw the focus only after a Tab in the window, and not at all
    // once a click moved it; the forms show it always, as the original
    // platform does, so that the control that Enter or Space acts on is seen.
    static void focusShown(QWidget* now) {
        if (!now || now->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        now->update();
    }

    static void windowActivated(QWindow* w) {
        if (!w) return;  // another application took the focus
        for (Form* f : application().forms()) {
            auto* p = static_cast<QtPeer*>(f->peer());
            if (p && p->widget()->isVisible() && p->widget()->windowHandle() == w) {
                application().activate(f);
                return;
            }
        }
    }

    std::unordered_map<Timer*, QTimer*> timers_;
};

}  // namespace

bool focusMovesIgnored = false;

void formHidden(Form& f) {
    if (mainLoop && mainLoopForm == &f) mainLoop->quit();
}

}  // namespace qt

// ---------------------------------------------------------------------------

namespace {

bool hasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

}  // namespace

struct BackendScope::Impl {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<qt::QtBackend> backend;
};

BackendScope::BackendScope(int& argc, char** argv, BackendKind kind) {
    if (kind == BackendKind::Auto) kind = hasDisplay() ? BackendKind::Qt : BackendKind::Headless;
    kind_ = kind;
    if (kind != BackendKind::Qt) return;
    impl_ = std::make_unique<Impl>();
    if (!QApplication::instance()) impl_->app = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(qt::createFormStyle());
    impl_->backend = std::make_unique<qt::QtBackend>();
    detail::switchBackend(impl_->backend.get());
}

BackendScope::~BackendScope() {
    if (!impl_) return;
    detail::switchBackend(nullptr);
    impl_->backend.reset();
    qt::fontsForget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    impl_->app.reset();
}

}  // namespace ui
