#include "Memos.h"

namespace xano {

ui::Memo* MemoUnderList(ui::Form& Form, const char* Name, int Height, const char* SplitterName) {
    // Docked at the bottom, each new control lands above those placed before.
    auto* memo = Form.add<ui::Memo>(Name);
    memo->setBounds(0, 0, Form.clientWidth(), Height);
    memo->setAlign(ui::alBottom);
    memo->setReadOnly(true);
    memo->setColor(ui::clBtnFace);
    memo->setTabStop(false);
    memo->setScrollBars(ui::ssVertical);
    auto* splitter = Form.add<ui::Splitter>(SplitterName);
    splitter->setBounds(0, 0, Form.clientWidth(), 3);
    splitter->setAlign(ui::alBottom);
    return memo;
}

}  // namespace xano
