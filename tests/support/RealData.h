#pragma once

#include <filesystem>
#include <string>

namespace support {

/** The directory of real game files the tests read (never write). */
inline std::string realDataDir() { return IGNITE_REALDATA_DIR; }

inline bool realDataAvailable() { return std::filesystem::is_directory(realDataDir()); }

/** CI builds with IGNITE_REQUIRE_REALDATA, where a missing directory is a failure, not a skip. */
inline bool realDataRequired() {
#ifdef IGNITE_REQUIRE_REALDATA
    return true;
#else
    return false;
#endif
}

} // namespace support

/** For GoogleTest tests: skips the current test, with the reason, when the real game files are missing (fails in CI). */
#define IGNITE_NEED_REALDATA()                                                                      \
    do {                                                                                            \
        if (!support::realDataAvailable()) {                                                        \
            if (support::realDataRequired())                                                        \
                FAIL() << "real game files required but missing: " << support::realDataDir();      \
            GTEST_SKIP() << "real game files not found at " << support::realDataDir()               \
                         << " (a clone without ../shared/realdata; set IGNITE_REALDATA_DIR)";       \
        }                                                                                           \
    } while (false)
