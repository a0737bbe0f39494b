#pragma once

#include <cstdint>
#include <string>

namespace core {

inline constexpr const char* ProgramName = "Ignite";
inline constexpr const char* ProgramVersionLine = "Version 0.93 Beta";
inline constexpr const char* MaintainerContact = "ignite-bugs@example.org";

/** The text of the common error report: its lines joined by a lone carriage return. */
std::string ReportErrorText(std::int32_t number, const std::string& description, const std::string& context);

} // namespace core
