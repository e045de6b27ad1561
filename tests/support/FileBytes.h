// Whole files as bytes, for the tests that build or inspect them.
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// Empty when the file cannot be read.
inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file; a file that cannot be written fails the test.
inline void fileWrite(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}
