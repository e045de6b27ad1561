// A module that opens a modal form of its own, as a plug-in does.
#include "text/cp1251.h"
#include "ui/ui.h"

using namespace om;

namespace plugin {

class TFormAsk : public ui::Form {
public:
    TFormAsk() {
        setCaption("Вопрос модуля"_cp);
        auto* ok = add<ui::Button>("ButtonOK");
        ok->setCaption("Принять"_cp);
        ok->setModalResult(ui::mrOk);
    }
};

}  // namespace plugin

extern "C" __attribute__((visibility("default"))) int AskFromPlugin() {
    plugin::TFormAsk form;
    return form.showModal();
}
