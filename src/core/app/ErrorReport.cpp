#include "core/app/ErrorReport.h"

namespace core {

std::string ReportErrorText(std::int32_t number, const std::string& description, const std::string& context) {
    std::string text = std::string(ProgramName) + " Error:\r" + ProgramVersionLine + "\rNumber " +
                       std::to_string(number) + "\r" + description + "\r";
    if (!context.empty()) text += context + "\r";
    text += std::string("Report to <") + MaintainerContact + ">";
    return text;
}

} // namespace core
