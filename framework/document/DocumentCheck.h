// The check every document module's tests run on its description: what it
// finds wrong, one readable line each (UTF-8), none for a sound one.
//   - the name is four letters, two digits and a small letter ("Hule09a");
//     the version a valid date YYYYMMDD; the file prefix four Latin letters;
//   - twelve word forms, none empty;
//   - no field twice in the dictionary; every field that a journal column,
//     a binding, a pick, a table or the printed form names is in it (or is
//     one of the framework's own: К, Г, Н, П, В, И, З);
//   - the name column is one of the journal's columns;
//   - the editor (of a module that has one) has every control a binding,
//     pick, table or the next number's button names, of the kind the
//     binding needs; a printed line
//     table is one of the tables and its line fields are that table's
//     columns; what a table's row dialog, its picks (at most two, each
//     setting a card-reference column) and its computed columns name are
//     its columns.
#pragma once

#include <string>
#include <vector>

#include "DocumentModule.h"

namespace fw {

std::vector<std::string> DocumentCheck(const DocumentModule& Module);

}  // namespace fw
