/*
 * Runs the shared DocumentConformance suite once, on OM_MODULE_FILE.
 */
#include "DocumentConformance.h"

INSTANTIATE_TEST_SUITE_P(Mopa08a, DocumentConformance, ::testing::Values(OM_MODULE_FILE));
