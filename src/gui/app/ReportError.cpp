#include "gui/app/ReportError.h"

#include "core/app/ErrorReport.h"
#include "gui/head/HeadMsg.h"

namespace ui {

void ReportError(std::int32_t number, const QString& description, const QString& context) {
    std::string text = core::ReportErrorText(number, description.toStdString(), context.toStdString());
    HeadMsg(QString::fromStdString(text), 4, QStringLiteral("08 gfahihaf"));
}

} // namespace ui
