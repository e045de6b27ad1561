// Writes one record into a new record-database file and reads it back,
// linked against the record database alone.
#include <cstdio>
#include <filesystem>

#include "db/OmBase.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::filesystem::remove(argv[1]);
    om::TOmBase base;
    base.FileNameSet(argv[1]);
    if (!base.BaseCreate() || !base.BaseOpen()) return 1;
    base.PropAdd("K", "1");
    base.PropAdd("N", "Ivanov");
    const bool written = base.RecordAppend();
    base.PropClear();
    const bool read = base.RecordFirst() && base.RecordRead() && base.ValueGet("N", "") == "Ivanov";
    if (!base.BaseClose() || !written || !read) return 1;
    std::puts("db_only: written and read back");
    return 0;
}
