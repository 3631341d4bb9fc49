// A fresh data dir per test: a unique folder under JB_TEST_TMP (or the system's temp folder), made the
// data dir while the test runs and removed afterwards. ctest runs tests in parallel, so folders never share.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/services/DataDir.h"

namespace JbTest {

/// Owns one temporary data dir.
class TestDataDir {
public:
    TestDataDir() {
        const char* root = std::getenv("JB_TEST_TMP");
        std::filesystem::path base =
            root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(base);
        std::string pattern = (base / "jb-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed under " + base.string());
        _path = pattern;
        Engine::DataDir::SetPath(_path);
    }
    ~TestDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TestDataDir(const TestDataDir&) = delete;
    TestDataDir& operator=(const TestDataDir&) = delete;

    /// The folder.
    const std::string& Path() const { return _path; }
    /// A file inside it.
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

/// A folder named after the suite and the process under JB_TEST_TMP (or the system's temp folder), emptied
/// first in case a crashed run left it behind. The suite removes it when it is done.
inline std::filesystem::path FreshDir(const std::string& name) {
    const char* root = std::getenv("JB_TEST_TMP");
    const std::filesystem::path base =
        root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    auto dir = base / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

/// Writes a file's bytes exactly (tests that plant damaged files).
inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

/// A file's bytes, or the empty text when it cannot be read.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace JbTest
