/*
 * Registers the module with the clone registry. Each instance gets one schema object per book
 * kind, made by ObjectsCreate and dropped by ObjectsFree, and Schema hands out the one matching a
 * kind.
 */
#include "Instance.h"

#include "BookFields.h"

const fw::TCloneModule& fw::CloneModule() {
    static const TCloneModule module{
        .Name = "Xano10a",
        .Version = "20170519",
        .ItemNew = []() -> std::unique_ptr<TCloneItem> { return std::make_unique<xano::TXanoItem>(); },
    };
    return module;
}

namespace xano {

bool TXanoItem::ObjectsCreate() {
    Main = std::make_unique<TMainUse>();
    Docp = std::make_unique<TDocpUse>();
    NBFv = std::make_unique<TNBFvUse>();
    return true;
}

void TXanoItem::ObjectsFree() {
    Main.reset();
    Docp.reset();
    NBFv.reset();
}

om::TOmBUseIt& TXanoItem::Schema(BookKind Kind) const {
    switch (Kind) {
        case BookKind::Docp: return *Docp;
        case BookKind::NBFv: return *NBFv;
        case BookKind::Main: break;
    }
    // Main serves both its own kind and any value outside the switch.
    return *Main;
}

TXanoItem* ActiveItem(std::int32_t id) { return fw::CloneItemActive<TXanoItem>(id); }

}  // namespace xano
