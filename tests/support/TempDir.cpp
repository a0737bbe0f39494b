/*
 * Gives tests a scratch directory and whole-file byte I/O. TempDir makes a unique directory with
 * mkdtemp, which fills in the trailing XXXXXX, and deletes the whole tree on destruction.
 * writeFile and readFile use binary mode, so bytes pass through unchanged.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace support {

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "ignite-test-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner permissions are added back first so remove_all can enter directories a test locked.
    // Errors go into ec because a destructor must not throw.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::string TempDir::file(std::string_view relative) const { return m_path + "/" + std::string(relative); }

void writeFile(const std::string& path, std::string_view bytes) {
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace support
