/*
 * Shows error reports in the Head message box, each at once, or while any ReportBatch lives,
 * gathered into one box when the outermost batch ends. One process-wide Batch holds the nesting
 * depth and the waiting items.
 */
#include "gui/app/ReportError.h"

#include "core/app/ErrorReport.h"
#include "gui/head/HeadMsg.h"

#include <vector>

namespace ui {

namespace {

struct Batch {
    int depth = 0;
    std::vector<core::ErrorReportItem> failures;
};

Batch& batch() {
    static Batch b;
    return b;
}

void show(const std::vector<core::ErrorReportItem>& failures) {
    HeadMsg(QString::fromStdString(core::ReportErrorsText(failures)), 4, QStringLiteral("08 gfahihaf"));
}

} // namespace

void ReportError(std::int32_t number, const QString& description, const QString& context) {
    core::ErrorReportItem item{number, description.toStdString(), context.toStdString()};
    if (batch().depth > 0) {
        batch().failures.push_back(std::move(item));
        return;
    }
    show({item});
}

ReportBatch::ReportBatch() { ++batch().depth; }

ReportBatch::~ReportBatch() {
    // Inner batches only lower the depth; an outermost batch that gathered nothing shows no box.
    if (--batch().depth > 0 || batch().failures.empty()) return;
    // Taken first: the box runs an event loop, in which another action may report.
    std::vector<core::ErrorReportItem> failures;
    failures.swap(batch().failures);
    show(failures);
}

} // namespace ui
