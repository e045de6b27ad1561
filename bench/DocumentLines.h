// A document's editor as its journal opens it, for the benchmarks of its
// line tables: the first document of a journal file loaded, and its list.
#pragma once

#include <memory>
#include <string>

#include "db/OmBase.h"
#include "document/FormDocument.h"
#include "document/LineList.h"
#include "lists/OmColLi.h"

namespace bench {

inline std::unique_ptr<fw::TFormDocument> editorLoaded(const fw::DocumentModule& Module, const std::string& Path) {
    std::unique_ptr<fw::TFormDocument> editor(fw::DocumentEditorNew(Module, nullptr));
    om::TOmBase base;
    base.FileNameSet(Path);
    if (base.BaseOpen() && base.RecordGo(1) && base.RecordNext() && base.RecordRead()) editor->Load(base);
    base.BaseClose();
    return editor;
}

// The list of the line table on that panel.
inline fw::TOmColLi& linesOf(fw::TFormDocument& Editor, const char* Panel = "PanelB") {
    return Editor.LinesOf(Panel)->Master().list();
}

}  // namespace bench
