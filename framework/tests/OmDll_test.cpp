#include "OmDll.h"

#include <gtest/gtest.h>

TEST(OmDll, Placeholder) {}
