/*
 * Builds and shows modal message boxes and info windows, and wraps text into pieces. Each Message
 * function passes its caption, text and one or two button choices to boxCreate. boxCreate fills a
 * TFormOmMsg, hides its buttons and calls buttonsPlace, which shows, captions and places only the
 * chosen buttons, sizes the box to them and centres it on the screen. The caller gets showModal's
 * result, and the TextLast variants only reorder the arguments. InfoShow and InfoAsk fill a
 * TFormOmInfo's memo through infoShowModal.
 */
#include "OmMsg.h"

#include <memory>

#include "FormOmInfo.h"
#include "FormOmMsg.h"

namespace om {

namespace {

constexpr int kClientWidth = 360;
constexpr int kGap = 8;

// A button to show, as a pointer to a TFormOmMsg member, with its caption held by reference, so a
// Choice must not outlive the call it is built for.
struct Choice {
    ui::GlyphButton* TFormOmMsg::*button;
    const std::string& caption;
};

void buttonsPlace(TFormOmMsg& box, std::initializer_list<Choice> choices) {
    const int cw = box.clientWidth();
    const int top = box.Label1->top() + box.Label1->height() + kGap;
    // a is the side margin and the gap between two buttons, reckoned from OK2Button's and
    // Cancel2Button's widths whichever buttons are chosen: with a width of 360 and both buttons
    // 100 wide, a is 53, so the first starts at 53 and a second 100 wide at 207.
    const int a = (cw - box.OK2Button->width() - box.Cancel2Button->width()) / 3;
    ui::GlyphButton* first = nullptr;
    for (const Choice& c : choices) {
        ui::GlyphButton* b = box.*c.button;
        // One choice is centred; of two, the first goes left at a and the second right, a from the
        // edge.
        int left = choices.size() == 1 ? (cw - b->width()) / 2 : !first ? a : cw - a - b->width();
        b->setBounds(left, top, b->width(), b->height());
        b->setCaption(c.caption);
        b->show();
        b->setEnabled(true);
        if (!first) first = b;
    }
    // The client height ends one gap below the first button, whose top any second button shares.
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
    // All buttons are hidden first so only the chosen ones show; the width is set next because
    // buttonsPlace reads it.
    box->ButtonsHide();
    box->setClientWidth(kClientWidth);
    buttonsPlace(*box, choices);
    return box;
}

int infoShowModal(TFormOmInfo& info, const std::string& caption, const std::vector<std::string>& lines) {
    info.setCaption(caption);
    ui::Strings& memo = info.MemoMain->lines();
    // The lines are added between beginUpdate and endUpdate, as one batch.
    memo.beginUpdate();
    for (const std::string& line : lines) memo.add(line);
    memo.endUpdate();
    return info.showModal();
}

}  // namespace

int MessageOK(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption) {
    return boxCreate(Caption, Text, {{&TFormOmMsg::OKButton, ButtonCaption}})->showModal();
}

int MessageOKTextLast(const std::string& Caption, const std::string& ButtonCaption, const std::string& Text) {
    return MessageOK(Caption, Text, ButtonCaption);
}

int MessageCancel(const std::string& Caption, const std::string& Text, const std::string& ButtonCaption) {
    return boxCreate(Caption, Text, {{&TFormOmMsg::CancelButton, ButtonCaption}})->showModal();
}

int MessageCancelTextLast(const std::string& Caption, const std::string& ButtonCaption,
                          const std::string& Text) {
    return MessageCancel(Caption, Text, ButtonCaption);
}

int MessageOKCancel(const std::string& Caption, const std::string& Text, const std::string& OKCaption,
                    const std::string& CancelCaption) {
    return boxCreate(Caption, Text,
                     {{&TFormOmMsg::OK2Button, OKCaption}, {&TFormOmMsg::Cancel2Button, CancelCaption}})
        ->showModal();
}

int MessageOKCancelTextLast(const std::string& Caption, const std::string& OKCaption,
                            const std::string& CancelCaption, const std::string& Text) {
    return MessageOKCancel(Caption, Text, OKCaption, CancelCaption);
}

int MessageYesNo(const std::string& Caption, const std::string& Text, const std::string& YesCaption,
                 const std::string& NoCaption) {
    return boxCreate(Caption, Text,
                     {{&TFormOmMsg::YesButton, YesCaption}, {&TFormOmMsg::NoButton, NoCaption}})
        ->showModal();
}

int MessageRetryAbort(const std::string& Caption, const std::string& Text, const std::string& RetryCaption,
                      const std::string& AbortCaption) {
    return boxCreate(Caption, Text,
                     {{&TFormOmMsg::RetryButton, RetryCaption}, {&TFormOmMsg::AbortButton, AbortCaption}})
        ->showModal();
}

int MessageRetryAbortTimed(const std::string& Caption, const std::string& Text,
                           const std::string& RetryCaption, const std::string& AbortCaption, int IntervalMs,
                           int TimerResult) {
    auto box = boxCreate(
        Caption, Text, {{&TFormOmMsg::RetryButton, RetryCaption}, {&TFormOmMsg::AbortButton, AbortCaption}});
    // The timer's result and interval are set and it is started before showModal, so it runs while
    // the box is up.
    box->TimerResult = TimerResult;
    box->TimerMsg->setInterval(IntervalMs);
    box->TimerMsg->setEnabled(true);
    return box->showModal();
}

void InfoShow(const std::string& Caption, const std::string& ButtonCaption,
              const std::vector<std::string>& Lines) {
    TFormOmInfo info;
    // OK is hidden and disabled, leaving the Cancel button with the given caption; the modal
    // result is dropped.
    info.BitBtnOK->hide();
    info.BitBtnOK->setEnabled(false);
    info.BitBtnCancel->setCaption(ButtonCaption);
    infoShowModal(info, Caption, Lines);
}

int InfoAsk(const std::string& Caption, const std::string& OKCaption, const std::string& CancelCaption,
            const std::vector<std::string>& Lines) {
    TFormOmInfo info;
    info.BitBtnOK->setCaption(OKCaption);
    info.BitBtnCancel->setCaption(CancelCaption);
    return infoShowModal(info, Caption, Lines);
}

std::string TextWrap(std::string_view Text, int Width, const CharSet& BreakChars,
                     std::string_view Separator) {
    // A width below 1 returns the text unchanged.
    if (Width < 1) return std::string(Text);
    const auto width = static_cast<std::size_t>(Width);
    std::string out;
    std::string rest(Text);
    while (!rest.empty()) {
        // Each piece is at most Width chars. If text remains past that, the cut moves back to just
        // after the last break char within it, or stays at Width if there is none, and the break
        // char ends the piece. With "ab cd ef", width 4 and a space as break char, the pieces are
        // "ab ", "cd " and "ef", joined by Separator.
        std::size_t cut = std::min(width, rest.size());
        if (cut < rest.size()) {
            for (std::size_t i = cut; i > 0; --i) {
                if (BreakChars.contains(rest[i - 1])) {
                    cut = i;
                    break;
                }
            }
        }
        if (!out.empty()) out += Separator;
        out += rest.substr(0, cut);
        rest.erase(0, cut);
    }
    return out;
}

}  // namespace om
