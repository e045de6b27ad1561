// The system's message boxes as the prompt of the layers below the
// windows. Linking the dialogs installs it: the link option that the dialogs
// library hands on (see its build file) keeps this unit in every
// deliverable, and its initialiser installs the prompt at load.
#include <memory>

#include "FormOmInfo.h"
#include "FormOmMsg.h"
#include "prompt/UserPrompt.h"

namespace om {

namespace {

constexpr int kClientWidth = 360;
constexpr int kGap = 8;

struct Choice {
    ui::GlyphButton* TFormOmMsg::*button;
    const std::string& caption;
};

void buttonsPlace(TFormOmMsg& box, std::initializer_list<Choice> choices) {
    const int cw = box.clientWidth();
    const int top = box.Label1->top() + box.Label1->height() + kGap;
    const int a = (cw - box.OK2Button->width() - box.Cancel2Button->width()) / 3;
    ui::GlyphButton* first = nullptr;
    for (const Choice& c : choices) {
        ui::GlyphButton* b = box.*c.button;
        int left = choices.size() == 1 ? (cw - b->width()) / 2 : !first ? a : cw - a - b->width();
        b->setBounds(left, top, b->width(), b->height());
        b->setCaption(c.caption);
        b->show();
        b->setEnabled(true);
        if (!first) first = b;
    }
    box.setClientHeight(first->top() + first->height() + kGap);
    ui::Size screen = ui::application().screenSize();
    box.setBounds((screen.width - box.width()) / 2, (screen.height - box.height()) / 2, box.width(),
                  box.height());
    box.setActiveControl(first);
}

// A box with its text and buttons in place, ready to be shown.
std::unique_ptr<TFormOmMsg> boxCreate(const std::string& caption, const std::string& text,
                                      std::initializer_list<Choice> choices) {
    auto box = std::make_unique<TFormOmMsg>();
    box->setCaption(caption);
    box->Label1->setCaption(text);
    box->ButtonsHide();
    box->setClientWidth(kClientWidth);
    buttonsPlace(*box, choices);
    return box;
}

int infoShowModal(TFormOmInfo& info, const std::string& caption, const std::vector<std::string>& lines) {
    info.setCaption(caption);
    ui::Strings& memo = info.MemoMain->lines();
    memo.beginUpdate();
    for (const std::string& line : lines) memo.add(line);
    memo.endUpdate();
    return info.showModal();
}


class BoxPrompt final : public UserPrompt {
public:
    int box(const BoxRequest& r) override {
        std::unique_ptr<TFormOmMsg> form;
        switch (r.kind) {
            case BoxKind::OK: form = boxCreate(r.caption, r.text, {{&TFormOmMsg::OKButton, r.first}}); break;
            case BoxKind::Cancel:
                form = boxCreate(r.caption, r.text, {{&TFormOmMsg::CancelButton, r.first}});
                break;
            case BoxKind::OKCancel:
                form = boxCreate(r.caption, r.text,
                                 {{&TFormOmMsg::OK2Button, r.first}, {&TFormOmMsg::Cancel2Button, r.second}});
                break;
            case BoxKind::YesNo:
                form = boxCreate(r.caption, r.text,
                                 {{&TFormOmMsg::YesButton, r.first}, {&TFormOmMsg::NoButton, r.second}});
                break;
            case BoxKind::RetryAbort:
                form = boxCreate(r.caption, r.text,
                                 {{&TFormOmMsg::RetryButton, r.first}, {&TFormOmMsg::AbortButton, r.second}});
                break;
        }
        if (r.intervalMs > 0) {
            form->TimerResult = r.timerResult;
            form->TimerMsg->setInterval(r.intervalMs);
            form->TimerMsg->setEnabled(true);
        }
        return form->showModal();
    }

    int info(const std::string& caption, const std::string& okCaption, const std::string& cancelCaption,
             const std::vector<std::string>& lines) override {
        TFormOmInfo info;
        if (okCaption.empty()) {
            info.BitBtnOK->hide();
            info.BitBtnOK->setEnabled(false);
            // The only button takes Enter as well as Esc.
            info.BitBtnOK->setDefault(false);
            info.BitBtnCancel->setDefault(true);
        } else {
            info.BitBtnOK->setCaption(okCaption);
        }
        info.BitBtnCancel->setCaption(cancelCaption);
        return infoShowModal(info, caption, lines);
    }

    void letMessagesRun() override { ui::application().processMessages(); }
};

BoxPrompt boxPrompt;

struct Installer {
    Installer() { UserPromptInstall(&boxPrompt); }
} installer;

}  // namespace

}  // namespace om

// Named by the dialogs library's link option, so that every deliverable that
// links the dialogs keeps this unit.
extern "C" {
int om_box_prompt_anchor = 0;
}
