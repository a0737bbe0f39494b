/*
 * Builds the common error report's text, its lines joined by lone carriage returns. The text opens
 * with the program name and version line, then gives either one failure's number, description and
 * optional context, or a deduplicated list of several failures. It always closes with the contact
 * line.
 */
#include "core/app/ErrorReport.h"

#include <algorithm>

namespace core {

std::string ReportErrorText(std::int32_t number, const std::string& description, const std::string& context) {
    std::string text = std::string(ProgramName) + " Error:\r" + ProgramVersionLine + "\rNumber " +
                       std::to_string(number) + "\r" + description + "\r";
    // An empty context adds no line.
    if (!context.empty()) text += context + "\r";
    text += std::string("Report to <") + MaintainerContact + ">";
    return text;
}

std::string ReportErrorsText(const std::vector<ErrorReportItem>& failures) {
    if (failures.size() == 1) {
        return ReportErrorText(failures[0].number, failures[0].description, failures[0].context);
    }
    std::vector<std::string> lines;
    for (const ErrorReportItem& f : failures) {
        std::string line = "Number " + std::to_string(f.number) + ": " + f.description;
        if (!f.context.empty()) line += " " + f.context;
        // Duplicates are found after the context is joined, so the same number and description in
        // two contexts both stay.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
    }
    std::string text = std::string(ProgramName) + " Error:\r" + ProgramVersionLine + "\r";
    for (std::size_t i = 0; i < lines.size() && i < MaxListedFailures; ++i) text += lines[i] + "\r";
    // Seven distinct lines print five, then "... and 2 more".
    if (lines.size() > MaxListedFailures) {
        text += "... and " + std::to_string(lines.size() - MaxListedFailures) + " more\r";
    }
    text += std::string("Report to <") + MaintainerContact + ">";
    return text;
}

} // namespace core
