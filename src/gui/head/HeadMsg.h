#pragma once

#include "core/head/MessageBoxModel.h"

#include <QString>
#include <cstdint>
#include <string>

namespace ui {

/** Head message box results. */
namespace HeadResult {
constexpr std::int16_t Cancel = core::head::Result::Cancel;
constexpr std::int16_t Ok = core::head::Result::Ok;
constexpr std::int16_t Yes = core::head::Result::Yes;
constexpr std::int16_t No = core::head::Result::No;
} // namespace HeadResult

/**
 * Shows `message` in the Head message box with the buttons of `style` (1 Yes/No/Cancel,
 * 2 Yes/No, 3 OK/Cancel, anything else OK) and the animation `script` ("08 gfahihaf");
 * returns 0 Cancel, 1 OK, 2 Yes or 3 No. Carriage returns in the message break lines.
 * While a test answers through MessageSeam, no box is shown.
 */
std::int16_t HeadMsg(const QString& message, int style, const QString& script);

/** The program-wide values of the message box. */
struct HeadMsgValues {
    /** Frame letters of the open box's animation. */
    std::string MsgLetters;
    /** Result of the last button pressed; only a button sets it. */
    std::int16_t MsgResult = HeadResult::Cancel;
};
HeadMsgValues& headMsgValues();

} // namespace ui
