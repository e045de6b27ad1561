// Writes the reference books of the system folder: MakeBooks <folder>/
#include <cstdio>
#include <string>

#include "ShippedBooks.h"
#include "text/cp1251.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeBooks <system folder>/\n");
        return 2;
    }
    std::string problem;
    if (xano::ShippedBooksWrite(om::utf8ToCp1251(argv[1]), problem)) return 0;
    std::fprintf(stderr, "MakeBooks: %s\n", problem.c_str());
    return 1;
}
