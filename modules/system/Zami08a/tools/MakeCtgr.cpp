// Writes the category book of the system folder: MakeCtgr <folder>/
// Its categories are those the reference-book module's category book
// ships, so the two books of one installation name the same categories.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Xano10a/tools/ShippedBooks.h"
#include "Zami08a/book/CategoryFields.h"
#include "Zami08a/book/MainUse.h"
#include "db/BookWrite.h"
#include "text/cp1251.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeCtgr <system folder>/\n");
        return 2;
    }
    const auto& books = xano::ShippedBooks();
    const auto categories =
        std::find_if(books.begin(), books.end(), [](const xano::TShippedBook& b) { return b.File == "Category.OmB"; });
    if (categories == books.end()) return 1;
    zami::TMainUse schema;
    const std::string file = om::utf8ToCp1251(argv[1]) + std::string(zami::kBookFile);
    if (om::BookWriteAfresh(schema, file, categories->Cards)) return 0;
    std::fprintf(stderr, "MakeCtgr: %s not written\n", argv[1]);
    return 1;
}
