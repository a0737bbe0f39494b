#pragma once

#include <QString>
#include <cstdint>

namespace ui {

/** Head message box results. */
namespace HeadResult {
constexpr std::int16_t Cancel = 0;
constexpr std::int16_t Ok = 1;
constexpr std::int16_t Yes = 2;
constexpr std::int16_t No = 3;
} // namespace HeadResult

/**
 * Shows `message` in the Head message box with the buttons of `style` (1 Yes/No/Cancel,
 * 2 Yes/No, 3 OK/Cancel, anything else OK) and the animation `script` ("08 gfahihaf");
 * returns 0 Cancel, 1 OK, 2 Yes or 3 No.
 */
std::int16_t HeadMsg(const QString& message, int style, const QString& script);

} // namespace ui
