// Qt backend: one widget per control, placed at the model's geometry. The
// model is the truth: a peer copies the model's state into its widget and
// reports what the person does back as model events.
#include "application.h"
#include "buttons.h"
#include "containers.h"
#include "edits.h"
#include "form.h"
#include "header.h"
#include "lists.h"
#include "qt_private.h"
#include "scrollbox.h"
#include "splitter.h"
#include "text/cp1251.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTabBar>

namespace ui::qt {

using detail::Aspect;

namespace {

// Maps each widget to its peer. exactPeer looks up only the widget itself, while QtPeer::of climbs
// its parents.
QHash<QWidget*, QtPeer*>& registry() {
    static QHash<QWidget*, QtPeer*> peers;
    return peers;
}

}  // namespace

// Returns null for a widget with no peer. The queued callbacks in this file use this to notice
// that their peer is gone.
QtPeer* exactPeer(QWidget* w) { return registry().value(w, nullptr); }

namespace {

// A control drawn on its parent goes above the drawn controls made before
// it (the later one paints over the earlier, as a logo over a picture) and
// under every windowed control.
void stackDrawn(QWidget* w) {
    // raise puts the widget above every sibling. children() lists siblings bottom first, so the
    // first windowed one found is the lowest, and stacking under it leaves the widget above the
    // drawn ones and below the windowed ones.
    w->raise();
    if (!w->parentWidget()) return;
    for (QObject* o : w->parentWidget()->children()) {  // bottom first
        auto* sibling = qobject_cast<QWidget*>(o);
        QtPeer* p = sibling && sibling != w ? exactPeer(sibling) : nullptr;
        if (p && p->control().isWindowed()) {
            w->stackUnder(sibling);
            return;
        }
    }
}

}  // namespace

// The model paints itself onto a canvas over this widget's painter, in the model's own font.
void PaintedWidget::paintEvent(QPaintEvent*) {
    QtPeer* p = exactPeer(this);
    if (!p) return;
    QPainter painter(this);
    QtCanvas c(painter);
    c.font = p->control().font();
    p->control().paint(c);
}

// Counts as a click only when the left button comes up inside the widget, so a press dragged off
// and released outside does nothing.
void PaintedWidget::mouseReleaseEvent(QMouseEvent* e) {
    QtPeer* p = exactPeer(this);
    if (p && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) p->control().click();
}

void PaintedWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QtPeer* p = exactPeer(this);
    if (p && e->button() == Qt::LeftButton) p->control().dblClick();
}

// A null peer removes the entry.
void registerWidget(QWidget* w, QtPeer* p) {
    if (p) registry().insert(w, p);
    else registry().remove(w);
}

namespace {

// Draws one item of a list or combo box through the model.
class OwnerDrawDelegate final : public QStyledItemDelegate {
public:
    using Draw = std::function<void(Canvas&, int, const Rect&, OwnerDrawState)>;
    // draw receives the row, its rectangle and its state. height gives the one height every row
    // has, asked anew each time.
    OwnerDrawDelegate(QWidget* owner, Draw draw, std::function<int()> height)
        : QStyledItemDelegate(owner), draw_(std::move(draw)), height_(std::move(height)) {}

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QtCanvas c(*p);
        // The last flag is false for a list row; the combo box's edit field passes true.
        OwnerDrawState s{bool(o.state & QStyle::State_Selected), bool(o.state & QStyle::State_HasFocus),
                         !(o.state & QStyle::State_Enabled), false};
        p->save();
        // The clip keeps the model's drawing inside this item's rectangle.
        p->setClipRect(o.rect);
        draw_(c, i.row(), rect(o.rect), s);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override {
        return {o.rect.width(), height_()};
    }

private:
    Draw draw_;
    std::function<int()> height_;
};

// A drop-down list's item of text, inset as the model measures it and
// wrapped onto more lines where the list, kept within the screen, is
// narrower than the item.
class WrappedItemDelegate final : public QStyledItemDelegate {
public:
    explicit WrappedItemDelegate(QComboBox* box) : QStyledItemDelegate(box), box_(box) {}

    // The style draws the item's background and selection with the text cleared. The text is then
    // drawn here, word-wrapped inside the inset rectangle.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem item(o);
        initStyleOption(&item, i);
        const QString text = item.text;
        item.text.clear();
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, p, item.widget);
        p->save();
        p->setFont(item.font);
        // A selected row takes the highlighted text colour.
        p->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(textRect(o.rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        p->restore();
    }

    // The height grows by the wrapped height beyond one line. With a 16-pixel line and a 20-pixel
    // hint, text that wraps to three lines (48) gives 20 + 32 = 52.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QSize line = QStyledItemDelegate::sizeHint(o, i);
        // The room is the viewport's width less both insets, and has no height limit, so the
        // bounding rectangle gives the whole wrapped height.
        const QRect room = textRect({0, 0, box_->view()->viewport()->width(), QWIDGETSIZE_MAX});
        const QFontMetrics metrics(o.font);
        const int high = metrics.boundingRect(room, Qt::TextWordWrap, i.data(Qt::DisplayRole).toString()).height();
        return {line.width(), line.height() + std::max(0, high - metrics.height())};
    }

    // Painting, sizing and droppedDownCut all measure through this one inset, so they agree on
    // where text breaks.
    static QRect textRect(const QRect& item) {
        return item.adjusted(ComboBox::kDropDownInset, 0, -ComboBox::kDropDownInset, 0);
    }

private:
    QComboBox* box_;
};

}  // namespace

// ---------------------------------------------------------------------------

QtPeer::QtPeer(Control& c, QWidget* w) : control_(c), key_(w), widget_(w) {
    // The registry entry comes first, so exactPeer already finds this peer while the widget is set
    // up and synced.
    registry().insert(w, this);
    // A form's widget stays top-level. Any other control goes into its parent's container widget,
    // and a drawn one is also stacked among its siblings.
    if (!dynamic_cast<Form*>(&c)) {
        w->setParent(parentContainer(c));
        if (!c.isWindowed()) stackDrawn(w);
    }
}

// The entry is removed by key_, which is kept apart from widget_ and still names the widget even
// when widget_ is null here.
QtPeer::~QtPeer() {
    registry().remove(key_);
    if (!widget_) return;
    // Deletion waits for the event loop. Cutting every connection of the widget and its children
    // first stops their signals from reaching this peer once it is destroyed.
    QObject::disconnect(widget_, nullptr, nullptr, nullptr);
    for (QObject* child : widget_->findChildren<QObject*>()) QObject::disconnect(child, nullptr, nullptr, nullptr);
    widget_->hide();
    widget_->deleteLater();
}

// Climbs from the widget through its parents and returns the first one with a peer, or null.
QtPeer* QtPeer::of(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (QtPeer* p = exactPeer(w)) return p;
    return nullptr;
}

// Null when the control has no parent or the parent has no peer. setParent then leaves the widget
// without a parent.
QWidget* QtPeer::parentContainer(const Control& c) {
    auto* p = c.parent() ? static_cast<QtPeer*>(c.parent()->peer()) : nullptr;
    return p ? p->container() : nullptr;
}

void QtPeer::init() {
    // Qt gives a window's focus to the first control of its chain when the
    // window comes forward; a control out of the tab order is not one.
    auto* windowed = dynamic_cast<const WinControl*>(&control_);
    // Only a widget that takes Tab focus is lowered to click focus; other focus policies stay as
    // they are.
    if (windowed && !windowed->tabStop() && (widget_->focusPolicy() & Qt::TabFocus))
        widget_->setFocusPolicy(Qt::ClickFocus);
    // Each aspect is synced once to copy the model's whole state in. Visible comes last, so the
    // widget appears only after its place, look and content are set.
    for (Aspect a : {Aspect::Bounds, Aspect::Font, Aspect::Color, Aspect::Enabled, Aspect::Style,
                     Aspect::Text, Aspect::Items, Aspect::Selection, Aspect::Visible})
        sync(a);
}

namespace {

// A disabled control keeps the style's grey text, so that it shows. One
// that is enabled itself but stands in a disabled parent (the card index's
// address panel) takes no input, yet reads as normal text: Qt would grey it
// with its parent.
void paletteSync(QWidget& w, const Control& c) {
    QPalette pal = w.palette();
    const QPalette style = QApplication::palette(&w);
    const QColor text = qcolor(c.font().color);
    // The model's colour fills the background of the control's own fields.
    pal.setColor(QPalette::Base, qcolor(c.color()));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the Disabled group of a control that is itself disabled keeps the style's grey.
        // Every other group takes the colour of the model's font.
        const bool greyed = g == QPalette::Disabled && !c.enabled();
        for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            pal.setColor(g, r, greyed ? style.color(g, r) : text);
    }
    w.setPalette(pal);
    w.update();
}

}  // namespace

// Qt hands the focus on when the widget that has it is disabled; the
// original platform leaves it where it was, and so does the model: a button
// that is disabled while it works keeps the focus for the next key. Meanwhile
// no widget of the window takes keys; enabled again, the widget has the focus
// back when the model still gives it the focus.
void QtPeer::enabledSync(QWidget& w, const Control& c) {
    QWidget* focus = QApplication::focusWidget();
    // This branch is taken only when the focus is on this widget or inside it.
    if (!c.enabled() && focus && (focus == &w || w.isAncestorOf(focus))) {
        // The flag is set only around the disable and the clearing that follows.
        focusMovesIgnored = true;
        w.setEnabled(false);
        // Whatever widget of the same window Qt moved the focus to loses it, so no widget there
        // takes keys.
        if (QWidget* moved = QApplication::focusWidget(); moved && moved->window() == w.window()) moved->clearFocus();
        focusMovesIgnored = false;
        return;
    }
    w.setEnabled(c.enabled());
    const auto* control = dynamic_cast<const WinControl*>(&c);
    const Form* form = c.form();
    // The focus comes back only if the model's active form is active, its active control is this
    // one, and the widget is visible, enabled and without the focus.
    if (c.enabled() && control && form && form->active() && form->activeControl() == control && !w.hasFocus() &&
        w.isVisible() && w.isEnabled())
        w.setFocus(Qt::OtherFocusReason);
}

// Handles the aspects every control shares, then passes each aspect on to the subclass.
void QtPeer::sync(Aspect a) {
    QWidget* w = widget_;
    if (!w) return;
    const Control& c = control_;
    switch (a) {
    case Aspect::Bounds: w->setGeometry(qrect(c.boundsRect())); break;
    case Aspect::Visible: w->setVisible(c.visible()); break;
    case Aspect::Enabled:
        enabledSync(*w, c);
        paletteSync(*w, c);
        break;
    // Font falls into Color because the palette's text colour comes from the font.
    case Aspect::Font: w->setFont(qfont(c.font())); [[fallthrough]];
    case Aspect::Color: paletteSync(*w, c); break;
    case Aspect::Style:
        // With hints off, the tool tip is cleared.
        w->setToolTip(c.showHint() ? qtext(shortHint(c.hint())) : QString());
        w->update();
        break;
    // The Focus aspect sets the focus without checking anything first.
    case Aspect::Focus: w->setFocus(Qt::OtherFocusReason); break;
    case Aspect::Paint:
    case Aspect::Text: w->update(); break;
    default: break;
    }
    // syncOwn is called for every aspect, including those handled above.
    syncOwn(a);
}

// ---------------------------------------------------------------------------

namespace {

class PaintedPeer final : public QtPeer {
public:
    // The peer for any control with no widget of its own. The model paints it, and every aspect
    // asks for a repaint.
    explicit PaintedPeer(Control& c) : QtPeer(c, new PaintedWidget) { init(); }

protected:
    void syncOwn(Aspect) override { widget()->update(); }
};

class ButtonPeer final : public QtPeer {
public:
    explicit ButtonPeer(Button& b) : QtPeer(b, new QPushButton), button_(b) {
        auto* w = push();
        // Without auto-default, gaining the focus does not make the button the default. Only the
        // Style aspect, following the model, sets that.
        w->setAutoDefault(false);
        // The widget's click goes to the model's click, which decides everything that follows.
        QObject::connect(w, &QPushButton::clicked, w, [this] { button_.click(); });
        init();
    }

protected:
    void syncOwn(Aspect a) override {
        auto* w = push();
        if (a == Aspect::Text) {
            w->setText(qtext(button_.caption()));
            // setText can take an ampersand in the caption as a mnemonic and give the button a
            // shortcut, so it is cleared after each setText.
            w->setShortcut(QKeySequence());  // the model handles accelerators
        } else if (a == Aspect::Style) {
            w->setDefault(button_.showsDefault());
            // An icon is set only for a glyph button with a glyph, at the glyph's own size.
            if (auto* g = dynamic_cast<GlyphButton*>(&button_); g && !g->glyph().empty()) {
                QImage img = imageOf(g->glyph());
                w->setIcon(QIcon(QPixmap::fromImage(img)));
                w->setIconSize(img.size());
            }
        }
    }

private:
    QPushButton* push() const { return static_cast<QPushButton*>(widget()); }
    Button& button_;
};

class CheckBoxPeer final : public QtPeer {
public:
    explicit CheckBoxPeer(CheckBox& c) : QtPeer(c, new QCheckBox), check_(c) {
        auto* w = box();
        // clicked carries the box's new state, which goes straight into the model.
        QObject::connect(w, &QCheckBox::clicked, w, [this](bool on) { check_.setChecked(on); });
        init();
    }

protected:
    void syncOwn(Aspect a) override {
        auto* w = box();
        if (a == Aspect::Text) w->setText(qtext(check_.caption()));
        if (a == Aspect::Selection) {
            // The widget's signals are blocked while the model's state is copied in, so the copy
            // does not come back as a change.
            QSignalBlocker block(w);
            w->setChecked(check_.checked());
        }
        if (a == Aspect::Style)
            w->setLayoutDirection(check_.alignment() == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
    }

private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }
    CheckBox& check_;
};

class RadioPeer final : public QtPeer {
public:
    explicit RadioPeer(RadioButton& r) : QtPeer(r, new QRadioButton), radio_(r) {
        auto* w = button();
        w->setAutoExclusive(false);  // the model unchecks the others
        QObject::connect(w, &QRadioButton::clicked, w, [this] {
            radio_.setChecked(true);
            syncOwn(Aspect::Selection);  // a click on a checked button keeps it checked
        });
        init();
    }

protected:
    void syncOwn(Aspect a) override {
        if (a == Aspect::Text) button()->setText(qtext(radio_.caption()));
        if (a == Aspect::Selection) {
            QSignalBlocker block(button());
            button()->setChecked(radio_.checked());
        }
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
    RadioButton& radio_;
};

// Upper or lower case goes through the om functions; any other case leaves the text unchanged.
std::string applyCase(std::string t, CharCase c) {
    if (c == ecUpperCase) return om::upperText(t);
    if (c == ecLowerCase) return om::lowerText(t);
    return t;
}

class EditPeer final : public QtPeer {
public:
    explicit EditPeer(Edit& e) : QtPeer(e, new QLineEdit), edit_(e) {
        auto* w = line();
        // textEdited fires for the person's typing and not for setText, so the model's own text is
        // not reported back.
        QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString& s) { edited(s); });
        QObject::connect(w, &QLineEdit::selectionChanged, w, [this] { selectionMoved(); });
        QObject::connect(w, &QLineEdit::cursorPositionChanged, w, [this] { selectionMoved(); });
        init();
    }

protected:
    void syncOwn(Aspect a) override {
        auto* w = line();
        if (a == Aspect::Text) {
            QString q = qtext(edit_.text());
            // Comparing first leaves the widget, its caret and its undo alone when the text
            // already matches.
            if (w->text() != q) {
                QSignalBlocker block(w);
                w->setText(q);
            }
            // A new text moves the caret, so the selection is set again from the model after it.
            a = Aspect::Selection;
        }
        if (a == Aspect::Selection) {
            QSignalBlocker block(w);
            // A selection of positive length is selected; otherwise the caret goes to selStart.
            if (edit_.selLength() > 0) w->setSelection(edit_.selStart(), edit_.selLength());
            else w->setCursorPosition(edit_.selStart());
        }
        if (a == Aspect::Style) {
            w->setReadOnly(edit_.readOnly());
            // A maxLength of zero or less becomes 32767.
            w->setMaxLength(edit_.maxLength() > 0 ? edit_.maxLength() : 32767);
            // Any non-zero password character hides the text, drawn with Qt's own echo character.
            w->setEchoMode(edit_.passwordChar() ? QLineEdit::Password : QLineEdit::Normal);
        }
    }

private:
    QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }

    void edited(const QString& s) {
        // The caret is clamped to the converted text. If cptext or the change of case left 3
        // characters with the cursor at 5, the caret given is 3.
        std::string t = applyCase(cptext(s), edit_.charCase());
        int caret = std::min<int>(line()->cursorPosition(), int(t.size()));
        edit_.userText(std::move(t), caret, 0);
        syncOwn(Aspect::Text);  // dropped or re-cased characters go back to the widget
    }

    void selectionMoved() {
        auto* w = line();
        // A selection reports its start and length; without one, the caret reports with length 0.
        if (w->hasSelectedText()) edit_.userSelection(w->selectionStart(), int(w->selectionLength()));
        else edit_.userSelection(w->cursorPosition(), 0);
    }

    Edit& edit_;
};

// The memo's text has CR LF between lines, the widget a bare LF.
QString toWidgetText(std::string_view t) {
    // CR LF becomes LF, and a lone CR also becomes LF. For example, "a\r\nb\rc" becomes "a\nb\nc".
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        s += t[i] == '\r' ? '\n' : t[i];
    }
    return qtext(s);
}

// Each LF becomes CR LF, so a lone CR from the model comes back as CR LF.
std::string fromWidgetText(const QString& q) {
    std::string out;
    for (char c : cptext(q)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

class MemoPeer final : public QtPeer {
public:
    explicit MemoPeer(Memo& m) : QtPeer(m, new QPlainTextEdit), memo_(m) {
        auto* w = text();
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] {
            // textChanged fires for setPlainText as well, and syncing_ marks those changes so only
            // the person's edits reach the model.
            if (!syncing_) memo_.userText(fromWidgetText(text()->toPlainText()), 0, 0);
        });
        init();
    }

protected:
    void syncOwn(Aspect a) override {
        auto* w = text();
        if (a == Aspect::Text) {
            QString q = toWidgetText(memo_.text());
            // Setting the same text again would reset the document and its caret, so it is set
            // only when it differs.
            if (w->toPlainText() != q) {
                syncing_ = true;
                w->setPlainText(q);
                syncing_ = false;
            }
        }
        if (a == Aspect::Style) {
            w->setReadOnly(memo_.readOnly());
            w->setLineWrapMode(memo_.wordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            ScrollStyle s = memo_.scrollBars();
            // ssBoth turns on both bars; any other style shows neither.
            bool v = s == ssVertical || s == ssBoth, h = s == ssHorizontal || s == ssBoth;
            w->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            w->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Unless the memo wants tabs, Tab moves the focus on.
            w->setTabChangesFocus(!memo_.wantTabs());
        }
    }

private:
    QPlainTextEdit* text() const { return static_cast<QPlainTextEdit*>(widget()); }
    Memo& memo_;
    bool syncing_ = false;
};

class ComboWidget final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // The base class builds and shows the popup first, so it can be resized. The model then learns
    // that the list is down.
    void showPopup() override {
        QComboBox::showPopup();
        if (auto* c = combo()) {
            fitPopup(*c);
            c->setDroppedDown(true);
        }
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // Closing the list, by the person or the program, tells the model it is up.
        if (auto* c = combo()) c->setDroppedDown(false);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        ComboBox* c = combo();
        // Only csOwnerDrawFixed draws the closed box through the model; every other style keeps
        // Qt's painting.
        if (!c || c->style() != csOwnerDrawFixed) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // The text is cleared so the style draws only the frame and the arrow. The model then
        // draws the current item in the edit field.
        opt.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        QtCanvas canvas(painter);
        painter.setClipRect(field);
        // Focus is passed for both the selected and the focused flags. The last flag, true here,
        // marks the edit field.
        c->drawItem(canvas, c->itemIndex(), qt::rect(field), {hasFocus(), hasFocus(), !isEnabled(), true});
    }

private:
    ComboBox* combo() {
        QtPeer* p = exactPeer(this);
        return p ? static_cast<ComboBox*>(&p->control()) : nullptr;
    }

    // The list as wide as the model has it, within the screen, and as high
    // as its shown items need there, wrapped or not.
    void fitPopup(const ComboBox& c) {
        QWidget* popup = view()->window();
        // When the view shares the box's window, the list is not a pop-up of its own and is left
        // as it is.
        if (popup == window()) return;
        const QRect screen = this->screen()->availableGeometry();
        // The frame is the popup's width less its viewport's. With a popup 120 wide and a viewport
        // 100 wide, the frame is 20, so a dropDownWidth of 200 asks for 220, capped at the
        // screen's width.
        const int frame = popup->width() - view()->viewport()->width();
        popup->resize(std::min(std::max(popup->width(), c.dropDownWidth() + frame), screen.width()), popup->height());
        if (popup->layout()) popup->layout()->activate();
        view()->doItemsLayout();
        int rows = 0;
        // Adds the hinted height of each row up to maxVisibleItems, so a wrapped row counts all
        // its lines.
        for (int i = 0; i < std::min(count(), maxVisibleItems()); ++i) rows += view()->sizeHintForRow(i);
        // The height is the popup's own frame and margins plus the rows.
        const int high = popup->height() - view()->viewport()->height() + rows;
        // keptInside moves, and where need be shrinks, the popup to lie on the available screen.
        const Rect whole = keptInside(Rect::bounds(popup->x(), popup->y(), popup->width(), high), qt::rect(screen));
        popup->setGeometry(qrect(whole));
    }
};

class ComboPeer final : public QtPeer {
public:
    explicit ComboPeer(ComboBox& c) : QtPeer(c, new ComboWidget), combo_(c) {
        auto* w = box();
        // activated fires only for a choice the person makes, and the model takes it as the
        // person's selection.
        QObject::connect(w, &QComboBox::activated, w, [this](int i) { combo_.userSelect(i); });
        init();
    }

protected:
    void syncOwn(Aspect a) override {
        auto* w = box();
        // The box's own signals stay blocked for the whole sync; those of its line edit do not.
        QSignalBlocker block(w);
        if (a == Aspect::Style) restyle();
        if (a == Aspect::Items) {
            w->clear();
            for (const std::string& s : combo_.items().list()) w->addItem(qtext(s));
            // Clearing the items resets the current index, so the selection is copied in again
            // after them.
            a = Aspect::Selection;
        }
        if (a == Aspect::Selection || a == Aspect::Text) {
            w->setCurrentIndex(combo_.itemIndex());
            // The edit text is set only for an editable box, and only when it differs from the
            // model's.
            if (w->isEditable() && w->currentText() != qtext(combo_.text())) w->setEditText(qtext(combo_.text()));
            // The popup is opened or closed to match the model. ComboWidget's overrides then tell
            // the model the same state, which changes nothing.
            if (a == Aspect::Selection && combo_.droppedDown() != w->view()->isVisible()) {
                if (combo_.droppedDown()) w->showPopup();
                else w->hidePopup();
            }
        }
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    void restyle() {
        auto* w = box();
        bool editable = combo_.editable();
        if (editable != w->isEditable()) {
            w->setEditable(editable);
            // setEditable(true) makes the line edit, so the connection is made each time the box
            // turns editable.
            if (editable)
                QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, [this](const QString& s) {
                    combo_.userText(cptext(s));
                });
        }
        w->setMaxVisibleItems(std::max(1, combo_.dropDownCount()));
        // drawn_ and wrapped_ let each delegate be installed at most once. The owner-draw
        // delegate, once in, stays.
        if (combo_.style() != csOwnerDrawFixed && !drawn_ && !wrapped_) {
            w->setItemDelegate(new WrappedItemDelegate(w));
            wrapped_ = true;
        }
        if (combo_.style() == csOwnerDrawFixed && !drawn_) {
            // The lambdas capture the widget, not this, and look the peer up at each call. A
            // delegate left without its peer draws nothing and gives a height of 1.
            QWidget* key = w;
            w->setItemDelegate(new OwnerDrawDelegate(
                w,
                [key](Canvas& c, int i, const Rect& r, OwnerDrawState s) {
                    if (QtPeer* p = exactPeer(key)) static_cast<ComboBox&>(p->control()).drawItem(c, i, r, s);
                },
                [key] {
                    QtPeer* p = exactPeer(key);
                    return p ? static_cast<ComboBox&>(p->control()).itemHeight() : 1;
                }));
            drawn_ = true;
        }
    }

    ComboBox& combo_;
    bool drawn_ = false;
    bool wrapped_ = false;
};

// The list box's texts as the view sees them. The row count is the one of
// the last reset, so a view that paints while the texts change inside an
// update bracket never asks past it; texts are made only for the rows shown.
class ItemsModel final : public QAbstractListModel {
public:
    ItemsModel(ListBox& list, QObject* parent) : QAbstractListModel(parent), list_(&list) {}

    // The row count stays fixed between resets, whatever the list holds meanwhile.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex& index, int role) const override {
        // A row past the list's present count, or any row once the list is forgotten, yields no
        // data.
        if (!list_ || role != Qt::DisplayRole || index.row() >= list_->count()) return {};
        return qtext(list_->items()[index.row()]);
    }
    void reset() {
        beginResetModel();
        // After forget, a reset leaves no rows.
        rows_ = list_ ? list_->count() : 0;
        endResetModel();
    }
    // The widget, and with it the model, outlives its peer by a turn of the
    // event loop.
    void forget() { list_ = nullptr; }

private:
    ListBox* list_;
    int rows_ = 0;
};

// A list box: the left and right keys scroll sideways the scroll box the
// list stands in, as the model's own key handling does.
class ListView final : public QListView {
protected:
    void keyPressEvent(QKeyEvent* e) override {
        QtPeer* p = exactPeer(this);
        // Only Left and Right become keys here; any other key becomes 0 and goes to the default
        // handling.
        const Key key = e->key() == Qt::Key_Left ? VK_LEFT : e->key() == Qt::Key_Right ? VK_RIGHT : 0;
        // Only an unmodified key that scrollSideways takes is consumed; otherwise QListView
        // handles it as usual.
        if (p && key && e->modifiers() == Qt::NoModifier && static_cast<ListBox&>(p->control()).scrollSideways(key))
            return;
        QListView::keyPressEvent(e);
    }
};

class ListPeer final : public QtPeer {
public:
    // The model's parent is the widget, which owns and deletes it.
    explicit ListPeer(ListBox& l) : QtPeer(l, new ListView), list_(l), model_(new ItemsModel(l, widget())) {
        auto* w = view();
        w->setModel(model_);
        // Uniform sizes fit the owner-draw delegate, whose rows all share the model's one item
        // height.
        w->setUniformItemSizes(true);
        w->setSelectionMode(QAbstractItemView::SingleSelection);
        w->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // as list boxes have none
        QObject::connect(w->selectionModel(), &QItemSelectionModel::currentRowChanged, w,
                         [this](const QModelIndex& current) {
                             const int row = current.isValid() ? current.row() : -1;
                             // An invalid index is reported as -1. The syncing_ flag and the
                             // equality check keep the model's own selection from being reported
                             // back to it.
                             if (!syncing_ && row != list_.itemIndex()) list_.userSelect(row);
                         });
        // Double clicks go to the model's dblClick.
        QObject::connect(w, &QAbstractItemView::doubleClicked, w, [this] { list_.dblClick(); });
        init();
    }
    ~ListPeer() override {
        // The model outlives the peer, so it forgets the list. The QPointer is null if the widget
        // already deleted it.
        if (model_) model_->forget();
    }

protected:
    void syncOwn(Aspect a) override {
        if (a == Aspect::Style) restyle();
        // The items are painted on the viewport, which the frame's update
        // leaves alone.
        if (a == Aspect::Paint) view()->viewport()->update();
        // Ten item changes before the event loop runs lead to one reset.
        if (a == Aspect::Items && !dirty_) {
            // Many changes in a row reset the view once, when the event loop runs.
            dirty_ = true;
            QWidget* key = widget();
            QMetaObject::invokeMethod(
                widget(),
                [key] {
                    // The lookup by key makes a call that runs after the peer is gone do nothing.
                    // The dirty_ check skips the reset when a Selection sync has already done it.
                    if (auto* p = dynamic_cast<ListPeer*>(exactPeer(key)); p && p->dirty_) p->rebuild();
                },
                Qt::QueuedConnection);
        }
        if (a == Aspect::Selection) {
            // A selection sync with a reset pending resets first, so the index points into the new
            // rows.
            if (dirty_) rebuild();
            else select();
        }
    }

private:
    QListView* view() const { return static_cast<QListView*>(widget()); }

    void rebuild() {
        dirty_ = false;
        syncing_ = true;
        // A reset loses the current index and reports that as a row change. syncing_ keeps that
        // from reaching the model as a selection of -1.
        model_->reset();
        syncing_ = false;
        select();
    }

    void select() {
        syncing_ = true;
        auto* w = view();
        // The index is invalid when itemIndex is -1 or not below the row count of the last reset.
        const QModelIndex current = model_->index(list_.itemIndex(), 0);
        w->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        if (!current.isValid()) w->clearSelection();
        // The top row is scrolled to first, so the scroll to the current row that follows wins and
        // keeps it in view.
        if (QModelIndex top = model_->index(list_.topIndex(), 0); top.isValid())
            w->scrollTo(top, QAbstractItemView::PositionAtTop);
        if (current.isValid()) w->scrollTo(current);
        syncing_ = false;
    }

    void restyle() {
        auto* w = view();
        if (list_.style() == lbOwnerDrawFixed && !drawn_) {
            QWidget* key = w;
            w->setItemDelegate(new OwnerDrawDelegate(
                w,
                [key](Canvas& c, int i, const Rect& r, OwnerDrawState s) {
                    if (QtPeer* p = exactPeer(key)) static_cast<ListBox&>(p->control()).drawItem(c, i, r, s);
                },
                [key] {
                    QtPeer* p = exactPeer(key);
                    return p ? static_cast<ListBox&>(p->control()).itemHeight() : 1;
                }));
            drawn_ = true;
        }
        // Lays the rows out again, so that a new delegate's row height applies.
        w->doItemsLayout();
    }

    ListBox& list_;
    QPointer<ItemsModel> model_;  // owned by the widget
    bool syncing_ = false;
    bool dirty_ = false;
    bool drawn_ = false;
};

class PagesWidget final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QtPeer* p = exactPeer(this);
        if (!p) return;
        QPainter painter(this);
        QtCanvas c(painter);
        Control& pages = p->control();
        c.brush.color = pages.color();
        c.fillRect({0, 0, width(), height()});
        // The raised edge begins below the tab strip, which the tab bar covers.
        drawRaisedEdge(c, {0, PageControl::kTabHeight, width(), height()});
    }
};

class PagesPeer final : public QtPeer {
public:
    explicit PagesPeer(PageControl& p) : QtPeer(p, new PagesWidget), pages_(p), tabs_(new QTabBar(widget())) {
        tabs_->setDrawBase(false);
        tabs_->setExpanding(false);
        QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int i) {
            // Changes made during retab, and indices with no shown sheet, are ignored. shown_ maps
            // a tab's index to its sheet.
            if (syncing_ || i < 0 || i >= int(shown_.size())) return;
            pages_.userSelect(shown_[std::size_t(i)]);
            retab();  // a refused change goes back
        });
        init();
        retab();
    }

protected:
    void syncOwn(Aspect a) override {
        // The tabs are rebuilt from the model on repaint, selection, bounds or font changes.
        if (a == Aspect::Paint || a == Aspect::Selection || a == Aspect::Bounds || a == Aspect::Font) retab();
    }

private:
    void retab() {
        syncing_ = true;
        // Takes the visible sheets anew and rebuilds every tab from scratch, so tab indices always
        // match shown_.
        shown_ = pages_.visibleTabs();
        while (tabs_->count() > 0) tabs_->removeTab(0);
        int current = -1;
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            tabs_->addTab(qtext(shown_[i]->caption()));
            // current stays -1 when the active page is not among the visible sheets.
            if (shown_[i] == pages_.activePage()) current = int(i);
        }
        tabs_->setCurrentIndex(current);
        tabs_->setFont(qfont(pages_.font()));
        // Inset 2 pixels on each side. A control 300 wide gives a bar 296 wide at x=2, never
        // narrower than 0.
        tabs_->setGeometry(2, 0, std::max(0, pages_.width() - 4), PageControl::kTabHeight + 2);
        // Raised over the sheets' widgets, which share this parent.
        tabs_->raise();
        syncing_ = false;
        widget()->update();
    }

    PageControl& pages_;
    QTabBar* tabs_;
    std::vector<TabSheet*> shown_;
    bool syncing_ = false;
};

}  // namespace

// Opens the list to measure its real rows, gathers the texts that do not show whole, and closes it
// again.
std::vector<std::string> droppedDownCut(ComboBox& c) {
    auto* box = c.peer() ? qobject_cast<QComboBox*>(static_cast<QtPeer*>(c.peer())->widget()) : nullptr;
    if (!box) return {};
    box->showPopup();
    QAbstractItemView* view = box->view();
    const int screen = box->screen()->availableGeometry().width();
    const QFontMetrics metrics(view->font());
    std::vector<std::string> cut;
    for (int i = 0; i < box->count(); ++i) {
        const QRect row = view->visualRect(view->model()->index(i, 0));
        const QRect room = WrappedItemDelegate::textRect(row);
        const QString text = box->itemText(i);
        const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
        // Whether the text would need more than one line at this width.
        const bool wrapped = metrics.horizontalAdvance(text) > room.width();
        // A text is cut when a word alone is wider than the room or its lines are taller than the
        // row. It is also cut when it wraps while the list is narrower than the screen.
        if (lines.width() > room.width() || lines.height() > row.height() || (wrapped && view->window()->width() < screen))
            cut.push_back(cptext(text));
    }
    box->hidePopup();
    return cut;
}

std::unique_ptr<detail::Peer> createPeer(Control& c) {
    // The casts are tried in order and the first match wins. Any control that matches none becomes
    // a PaintedPeer.
    if (auto* f = dynamic_cast<Form*>(&c)) return createFormPeer(*f);
    if (auto* b = dynamic_cast<Button*>(&c)) return std::make_unique<ButtonPeer>(*b);
    if (auto* b = dynamic_cast<CheckBox*>(&c)) return std::make_unique<CheckBoxPeer>(*b);
    if (auto* r = dynamic_cast<RadioButton*>(&c)) return std::make_unique<RadioPeer>(*r);
    if (auto* e = dynamic_cast<Edit*>(&c)) return std::make_unique<EditPeer>(*e);
    if (auto* m = dynamic_cast<Memo*>(&c)) return std::make_unique<MemoPeer>(*m);
    if (auto* cb = dynamic_cast<ComboBox*>(&c)) return std::make_unique<ComboPeer>(*cb);
    if (auto* l = dynamic_cast<ListBox*>(&c)) return std::make_unique<ListPeer>(*l);
    if (auto* p = dynamic_cast<PageControl*>(&c)) return std::make_unique<PagesPeer>(*p);
    if (auto* h = dynamic_cast<HeaderControl*>(&c)) return createHeaderPeer(*h);
    if (auto* b = dynamic_cast<ScrollBox*>(&c)) return createScrollBoxPeer(*b);
    if (auto* s = dynamic_cast<Splitter*>(&c)) return createSplitterPeer(*s);
    return std::make_unique<PaintedPeer>(c);
}

}  // namespace ui::qt
