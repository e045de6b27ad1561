/*
 * Runs the shared DocumentConformance suite once, on this module's built file.
 */
#include "DocumentConformance.h"

INSTANTIATE_TEST_SUITE_P(Pado09a, DocumentConformance, ::testing::Values(OM_MODULE_FILE));
