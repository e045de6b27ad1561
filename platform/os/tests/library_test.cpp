#include "os/library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The absolute path of the file that defines the function.
std::string fileOf(void* function) {
    Dl_info info{};
    return dladdr(function, &info) ? info.dli_fname : "";
}

}  // namespace

TEST(Library, RefusesEmptyAndRelativePaths) {
    os::Library lib;
    EXPECT_FALSE(lib.load(""));
    EXPECT_FALSE(lib.load("libm.so.6"));  // the loader's search path would find it
    EXPECT_FALSE(lib.load("./libm.so.6"));
    EXPECT_FALSE(lib.isLoaded());
    EXPECT_EQ(lib.symbol("cos"), nullptr);
}

TEST(Library, MissingFileFails) {
    os::Library lib;
    EXPECT_FALSE(lib.load("/nonexistent/Rost16a.so"));
    EXPECT_FALSE(lib.isLoaded());
}

TEST(Library, FindsOnlyWhatTheFileItselfDefines) {
    double (*cosine)(double) = std::cos;
    std::string libm = fileOf(reinterpret_cast<void*>(cosine));
    ASSERT_EQ(libm.front(), '/');
    os::Library lib;
    ASSERT_TRUE(lib.load(libm));
    EXPECT_NE(lib.symbol("cos"), nullptr);
    // printf lies in the C library that libm depends on.
    EXPECT_EQ(lib.symbol("printf"), nullptr);
    EXPECT_EQ(lib.symbol("NoSuchExport"), nullptr);
    lib.unload();
    EXPECT_FALSE(lib.isLoaded());
    EXPECT_EQ(lib.symbol("cos"), nullptr);
}
