// What every document module does alike, in the card-base flavour.
#include "DocumentConformance.h"

INSTANTIATE_TEST_SUITE_P(Sevi09a, DocumentConformance, ::testing::Values(OM_MODULE_FILE));
