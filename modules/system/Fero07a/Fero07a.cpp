// The dBase code-book module of the first protocol generation: the book
// exports of the plain books and of the service-period books, without the
// tax scale and the income and deduction kinds.
#include "plugin/Gen1Module.h"

const fw::TGen1Module& fw::Gen1Module() {
    static const TGen1Module module{.Name = "Fero07a", .Version = "20080121"};
    return module;
}
