/*
 * Stores one window's size in a settings group. Read and write both open the same group through
 * storeOpen and exchange the size through the store's callbacks. The read callback parses width
 * and height into a local variable, and the write callback stores them as decimal text.
 */
#include "WindowSize.h"

#include "db/OmIni.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

const std::string kWidth = "ОкШ"_cp;
const std::string kHeight = "ОкВ"_cp;

void storeOpen(om::TOmIni& Store, const std::string& File, const std::string& Window) {
    Store.Key = "Окно "_cp + Window;
    Store.FileNameSet(File);
    Store.OnSystemDefine = [](om::TOmIni&, om::TOmBase& Base) {
        Base.ValueSet(kWidth, "Ширина окна"_cp);
        Base.ValueSet(kHeight, "Высота окна"_cp);
    };
}

}  // namespace

std::optional<ui::Size> WindowSizeRead(const std::string& File, const std::string& Window) {
    om::TOmIni store;
    storeOpen(store, File, Window);
    ui::Size size;
    store.OnReadDo = [&size](om::TOmIni&, om::TOmBase& Base) {
        // StrToIntLead takes the leading number of each value; a missing field reads as empty
        // text.
        size = {om::StrToIntLead(Base.ValueGet(kWidth, "")), om::StrToIntLead(Base.ValueGet(kHeight, ""))};
    };
    // A failed read, or a width or height of zero or less, yields no size. For example, a stored
    // height of "0" gives none.
    if (!store.Read() || size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

bool WindowSizeWrite(const std::string& File, const std::string& Window, ui::Size Size) {
    om::TOmIni store;
    storeOpen(store, File, Window);
    store.OnWriteDo = [Size](om::TOmIni&, om::TOmBase& Base) {
        // Both values are written as plain decimal text.
        Base.ValueSet(kWidth, std::to_string(Size.width));
        Base.ValueSet(kHeight, std::to_string(Size.height));
    };
    return store.Write();
}

}  // namespace fw
