#pragma once

#include "core/app/RunTimeError.h"

#include <QString>
#include <cstdint>
#include <exception>

namespace ui {

/** The common error report: number, description and context in the Head message box. */
void ReportError(std::int32_t number, const QString& description, const QString& context);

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
