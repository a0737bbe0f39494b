#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace core {

/** Error numbers the program knows and reports. */
namespace ErrorNumber {
constexpr std::int32_t Overflow = 6;
constexpr std::int32_t BadFileName = 52;
constexpr std::int32_t FileNotFound = 53;
constexpr std::int32_t InputPastEndOfFile = 62;
constexpr std::int32_t DeviceUnavailable = 68;
constexpr std::int32_t PermissionDenied = 70;
constexpr std::int32_t DiskNotReady = 71;
constexpr std::int32_t PathFileAccessError = 75;
constexpr std::int32_t PathNotFound = 76;
constexpr std::int32_t InvalidPicture = 481;
constexpr std::int32_t DialogCancelled = 32755;
} // namespace ErrorNumber

/** A failure the program reports: an error number and a description. */
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(std::int32_t number, const std::string& description)
        : std::runtime_error(description), m_number(number) {}

    std::int32_t number() const noexcept { return m_number; }
    std::string description() const { return what(); }

private:
    std::int32_t m_number;
};

/** Receives a failure that a routine trapped, with that routine's context string. */
using ErrorSink = std::function<void(const RunTimeError& error, const std::string& context)>;

/** Maps an errno value to the program's error number (75 when there is no closer one). */
std::int32_t errorNumberFromErrno(int err) noexcept;

/** A RunTimeError for errno `err`, with `what` (a path, usually) in front of the system's text. */
RunTimeError systemError(int err, const std::string& what);

} // namespace core
