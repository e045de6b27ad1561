/*
 * Opens the card base named by Cards, moves to record SystemCount and reads each following record
 * whose card code reads, appending Part's text. Result is replaced with the whole text only when
 * the base reports no error at the end.
 */
#include "CardScan.h"

#include "CardLines.h"
#include "ui/application.h"

namespace fw {

bool CardsCollect(fw::TGardUse& Cards, const CardPartOf& Part, std::string& Result) {
    if (Cards.FileName().empty()) return false;
    om::TOmBase base;
    base.FileNameSet(Cards.FileName());
    if (!base.BaseOpen()) return false;
    std::string collected;
    std::string code;
    if (base.RecordGo(Cards.SystemCount))
        while (base.RecordNext()) {
            if (base.RecordValueRead(kCardCode, code) && base.RecordRead()) collected += Part(base);
            // Messages are pumped after every record, read or skipped, so the window keeps
            // answering during a long walk.
            ui::application().processMessages();
        }
    const bool ok = base.Error().Ok();
    Cards.BaseFinish(base);
    if (ok) Result = std::move(collected);
    return ok;
}

}  // namespace fw
