#pragma once

#include "core/app/Version.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {

inline constexpr const char* ProgramName = "Ignite";
inline constexpr const char* MaintainerContact = "ignite-bugs@example.org";

/** The text of the common error report: its lines joined by a lone carriage return. */
std::string ReportErrorText(std::int32_t number, const std::string& description, const std::string& context);

/** One failure as the common error report names it. */
struct ErrorReportItem {
    std::int32_t number = 0;
    std::string description;
    std::string context;
};

/** At most this many failures are listed in one report; the rest are counted. */
inline constexpr std::size_t MaxListedFailures = 5;

/**
 * The text of one report for the failures one action met, in order: a single failure is
 * worded exactly as ReportErrorText; several share the heading and the last line, each
 * failure on a line of its own ("Number N: DESCRIPTION CONTEXT"), repeated ones once, and
 * past MaxListedFailures a line "... and K more".
 */
std::string ReportErrorsText(const std::vector<ErrorReportItem>& failures);

} // namespace core
