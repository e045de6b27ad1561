// Writes the shipped address classifier. Usage: MakeARus <classifier
// folder with trailing "/">.
#include <cstdio>

#include "ARusTables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeARus <folder/>\n");
        return 2;
    }
    if (yepo08a::ClassifierWrite(argv[1])) return 0;
    std::fprintf(stderr, "MakeARus: the classifier could not be written into %s\n", argv[1]);
    return 1;
}
