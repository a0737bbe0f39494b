/*
 * Translates errno values into the program's own error numbers and builds RunTimeError objects
 * carrying the system's description.
 */
#include "core/app/RunTimeError.h"

#include <cerrno>
#include <cstring>

namespace core {

std::int32_t errorNumberFromErrno(int err) noexcept {
    switch (err) {
    case ENOENT: return ErrorNumber::FileNotFound;
    case ENOTDIR: return ErrorNumber::PathNotFound;
    case ENAMETOOLONG:
    case EINVAL: return ErrorNumber::BadFileName;
    case EACCES:
    case EPERM:
    case EROFS: return ErrorNumber::PermissionDenied;
    case ENXIO:
    case ENODEV: return ErrorNumber::DeviceUnavailable;
    case EIO:
    case ENOSPC: return ErrorNumber::DiskNotReady;
    default: return ErrorNumber::PathFileAccessError;
    }
}

RunTimeError systemError(int err, const std::string& what) {
    std::string text = std::strerror(err);
    // With an empty `what` the message is the system text alone; systemError(ENOENT, path) gives
    // number 53 and "path: " before the text.
    return RunTimeError(errorNumberFromErrno(err), what.empty() ? text : what + ": " + text);
}

} // namespace core
