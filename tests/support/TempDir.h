#pragma once

#include <string>
#include <string_view>

namespace support {

/** A fresh directory under the system's temporary directory, removed with everything in it. */
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    /** path() + "/" + relative. */
    std::string file(std::string_view relative) const;

private:
    std::string m_path;
};

/** Writes `bytes` to `path`, creating missing parent directories. */
void writeFile(const std::string& path, std::string_view bytes);

/** The whole file as bytes; throws std::runtime_error when it cannot be read. */
std::string readFile(const std::string& path);

} // namespace support
