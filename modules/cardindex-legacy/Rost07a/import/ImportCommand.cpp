#include "ImportCommand.h"

#include "files/OmFile.h"
#include "text/cp1251.h"

namespace rost07a {

using om::operator""_cp;

void ImportCommand(rost16a::THeadVarItem&, rost16a::TFormGard&) {
    om::LogWrite(0, "Импорт..."_cp);
    om::LogWrite(0, "Импорт завершен"_cp);
}

}  // namespace rost07a
