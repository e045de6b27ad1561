// Writes an empty card index of a working year: the field dictionary and
// the root group, as the card index makes them for a year it opens first.
// Used at build time for the template year.
#include <cstdio>
#include <filesystem>

#include "Rost16a/CardSchema.h"
#include "strings/OmSys.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeCardIndexYear <year> <file>\n");
        return 2;
    }
    const std::string file = argv[2];
    std::filesystem::remove(file);  // written anew by each build
    auto schema = rost16a::CardSchemaNew(om::StrToIntLead(argv[1]), file);
    return schema->BaseControl(false, false, false) ? 0 : 1;
}
