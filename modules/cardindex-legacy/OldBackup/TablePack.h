// Compaction of one dBase table: the records marked deleted are dropped,
// the live ones keep their bytes and their order.
#pragma once

#include <functional>
#include <string>

namespace oldbak {

// Called before each record with its number (from 1) and the table's count.
using PackStep = std::function<void(int Record, int Count)>;

// The live records are copied byte for byte into Temporary (a name in the
// table's own folder), its header takes their count, and the copy replaces
// Table only when all of it is on disk. A record that cannot be carried
// over is logged and shown; on any failure Table stays as it was and
// Temporary is removed.
bool TablePack(const std::string& Table, const std::string& Temporary, const PackStep& Step);

}  // namespace oldbak
