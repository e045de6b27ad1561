// "Печать списка в банк для выпуска карты МИР": without a dialog, the list
// a bank needs to issue MIR payment cards to the employees the card-index
// window shows (names, birth date and place, citizenship, address,
// identity document), as a list document of seventeen fixed columns on a
// landscape page.
#pragma once

namespace rost16a {

class TFormGard;
struct ListDocument;
class ListSources;

// The bank list's columns and page.
const ListDocument& MirDocument();

// The whole command for the window: its list, its instance's print folder
// and print program, its progress label. Sources default to the
// instance's modules.
void MirListPrint(TFormGard& Window, const ListSources* Sources = nullptr);

}  // namespace rost16a
