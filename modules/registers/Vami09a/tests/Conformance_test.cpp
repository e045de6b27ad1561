/*
 * Runs the shared DocumentConformance suite on this module's file.
 */
#include "DocumentConformance.h"

INSTANTIATE_TEST_SUITE_P(Vami09a, DocumentConformance, ::testing::Values(OM_MODULE_FILE));
