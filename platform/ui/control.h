// Controls: components with a place on a parent, and windowed controls that
// hold other controls, take the focus and receive keys.
//
// Geometry is the model's own: left, top, width and height in pixels relative
// to the parent's top left corner. A windowed control lays out its children
// by Align (top, bottom, left, right, then client, each group by its current
// position) inside its align area, and keeps the others at their Anchors:
// a child remembers its bounds and the parent's client size when they are set
// from code, and follows the parent's size from there. Build a form from the
// outside in (size the form, then its panels, then what they hold), as a
// design-time form would have it.
#pragma once

#include "component.h"
#include "types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Canvas;
class Form;
class PopupMenu;
class WinControl;

namespace detail {
class Peer;
enum class Aspect;
}  // namespace detail

class Control : public Component {
public:
    explicit Control(Component* owner);
    ~Control() override;

    WinControl* parent() const { return parent_; }
    void setParent(WinControl* parent);
    Form* form() const;  // the form the control stands on, or null

    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    Rect boundsRect() const { return bounds_; }
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }
    virtual void setBounds(int left, int top, int width, int height);
    // A point of the control in screen coordinates (where a pop-up menu
    // opens under a button).
    Point clientToScreen(Point p) const;

    Align align() const { return align_; }
    void setAlign(Align a);
    Anchors anchors() const { return anchors_; }
    void setAnchors(Anchors a);

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool showing() const;  // visible, and so are all its parents

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    bool enabledInChain() const;  // enabled, and so are all its parents

    const std::string& caption() const { return text_; }
    void setCaption(std::string text);
    // setCaption that hands the old caption back in text, so that a control
    // that rebuilds a long caption again and again reuses its buffer.
    void swapCaption(std::string& text);

    const std::string& hint() const { return hint_; }
    void setHint(std::string h);
    bool showHint() const;
    void setShowHint(bool s);

    // Font and colour come from the parent unless the control has its own.
    Font font() const;
    void setFont(const Font& f);
    void setParentFont();
    bool hasOwnFont() const { return font_.has_value(); }
    Color color() const;
    void setColor(Color c);
    void setParentColor();

    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* m) { popupMenu_ = m; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // Acts as the person's click does (buttons set their form's modal result
    // before onClick). A program may call it on a disabled control, as on
    // the original platform; the testing helpers refuse that.
    virtual void click();
    void dblClick();

    virtual bool isWindowed() const { return false; }
    // Controls that the layer draws itself paint here.
    virtual void paint(Canvas&) {}
    void invalidate();

    // The backend's mirror of this control, or null.
    detail::Peer* peer() const { return peer_.get(); }
    void createPeers();
    virtual void destroyPeers();

protected:
    void changed(detail::Aspect a);
    virtual void textChanged();
    virtual void fontChanged();
    virtual void colorChanged();
    virtual Color defaultColor() const;
    virtual void boundsChanged(const Rect& old);
    virtual void parentChanged(WinControl* /*old*/) {}
    // The size the control takes by itself (auto-size labels), or none.
    virtual std::optional<Size> autoSize() const { return std::nullopt; }
    void applyAutoSize();
    void rememberAnchors();
    // The flag alone, for a form that tells its peer later.
    void setVisibleQuietly(bool v) { visible_ = v; }

private:
    friend class WinControl;
    friend class Form;
    WinControl* parent_ = nullptr;
    Rect bounds_;
    Align align_ = alNone;
    Anchors anchors_ = kDefaultAnchors;
    Rect anchorBounds_;
    Size anchorParentSize_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    std::string hint_;
    std::optional<bool> showHint_;
    std::optional<Font> font_;
    std::optional<Color> color_;
    PopupMenu* popupMenu_ = nullptr;
    std::unique_ptr<detail::Peer> peer_;
};

class WinControl : public Control {
public:
    explicit WinControl(Component* owner);
    ~WinControl() override;

    const std::vector<Control*>& controls() const { return children_; }
    bool isWindowed() const override { return true; }

    // Creates a control owned by this control's form (or by this control when
    // it stands on none) and placed on this control.
    template <class T, class... Args>
    T* add(std::string name, Args&&... args) {
        T* c = new T(ownerForChildren(), std::forward<Args>(args)...);
        c->setName(std::move(name));
        c->setParent(this);
        return c;
    }

    int tabOrder() const;
    void setTabOrder(int order);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool s) { tabStop_ = s; }

    // The focus: settable on a form that is not shown (it takes effect when
    // the form is shown).
    bool canFocus() const;
    bool focused() const;
    void setFocus();

    virtual Size clientSize() const { return {width(), height()}; }
    int clientWidth() const { return clientSize().width; }
    int clientHeight() const { return clientSize().height; }
    // The part of the client area that aligned children share.
    virtual Rect alignRect() const;
    void realign();

    // The windowed controls inside this one in tab order, depth first.
    std::vector<WinControl*> tabOrderList() const;

    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void(Key&, ShiftState)> onKeyDown;
    std::function<void(char&)> onKeyPress;
    std::function<void()> onResize;

    // What the control does with a key nobody took (caret keys in an edit,
    // arrows in a list), and with a typed character (an edit inserts it).
    // The headless backend calls these; the Qt backend leaves such keys to
    // the native widget.
    virtual void defaultKeyDown(Key, ShiftState) {}
    virtual void defaultKeyPress(char) {}
    // Whether the control takes these keys itself instead of the form.
    virtual bool wantsReturn() const { return false; }
    virtual bool wantsTab() const { return false; }
    virtual bool wantsArrows() const { return false; }
    virtual bool takesCharacters() const { return false; }
    // Applies the control's own character rule (upper-case input).
    virtual char filterChar(char c) const { return c; }
    // The focus arrives, before onEnter; byMouse when a click brought it.
    virtual void focusArriving(bool /*byMouse*/) {}

    void destroyPeers() override;

protected:
    void boundsChanged(const Rect& old) override;
    void fontChanged() override;
    void colorChanged() override;
    // After every layout of the children (a scroll box redraws its bars).
    virtual void realigned() {}
    Component* ownerForChildren();

private:
    friend class Control;
    void insertChild(Control* c);
    void removeChild(Control* c);
    void anchorChild(Control* c, Size client);
    void appendTabOrder(std::vector<WinControl*>& out) const;

    std::vector<Control*> children_;
    std::vector<WinControl*> tabList_;
    bool tabStop_ = false;
    bool aligning_ = false;
    Size lastClient_;
};

}  // namespace ui
