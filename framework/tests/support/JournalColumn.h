// A document module's journal column found by its caption, as its tests
// read what the column shows of a record and how it sorts.
#pragma once

#include <stdexcept>
#include <string>

#include "document/DocumentModule.h"
#include "text/cp1251.h"

// The column of Module captioned Caption; a missing one ends the test.
inline const fw::GardColumn& journalColumn(const fw::DocumentModule& Module, const std::string& Caption) {
    for (const fw::GardColumn& c : Module.Columns)
        if (c.Column.Caption == Caption) return c;
    throw std::logic_error("no such column: " + om::cp1251ToUtf8(Caption));
}
