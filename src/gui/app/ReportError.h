#pragma once

#include "core/app/RunTimeError.h"

#include <QString>
#include <cstdint>
#include <exception>

namespace ui {

/**
 * The common error report: number, description and context in the Head message box. While
 * a ReportBatch lives the report is kept and shown with the others when the batch ends.
 */
void ReportError(std::int32_t number, const QString& description, const QString& context);

/**
 * Gathers the reports of one action (a refresh can meet dozens of broken files) into one
 * Head message box, shown when the outermost batch ends. Batches nest.
 */
class ReportBatch {
public:
    ReportBatch();
    ~ReportBatch();
    ReportBatch(const ReportBatch&) = delete;
    ReportBatch& operator=(const ReportBatch&) = delete;
};

/**
 * Runs `body`; a RunTimeError (or any std::exception, reported with number 0) is reported
 * with `context` and the function returns false. Keeps exceptions out of the event loop.
 */
template <typename F>
bool Guarded(const QString& context, F&& body) {
    try {
        body();
        return true;
    } catch (const core::RunTimeError& e) {
        ReportError(e.number(), QString::fromLocal8Bit(e.what()), context);
    } catch (const std::exception& e) {
        ReportError(0, QString::fromLocal8Bit(e.what()), context);
    }
    return false;
}

} // namespace ui
