#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the option panels turn control values into QuakeSet fields and back. A valued option
// with an on/off box stores v when on and -(v + 1) when off, so the value survives while the
// option is off; MaxPlayers uses -1 for off; ServerName and PlayerName carry their box as a
// leading "1" or "0".
namespace core::launch {

/** A sign-encoded field as its controls show it. */
struct DecodedOption {
    bool on = false;
    /** The text box's text: v when on, |v + 1| when off. */
    std::string text;

    bool operator==(const DecodedOption&) const = default;
};

/** Decodes a sign-encoded Integer field (OpsX, GLBPP, GLPlayerMip). */
DecodedOption DecodeOption(std::int16_t value);

/** Decodes a sign-encoded Double field (PlusOps, GLWaterAlpha, GLMirrorAlpha). */
DecodedOption DecodeOption(double value);

/** A whole number as a text box shows it: decimal, no spaces. */
std::string ShownInteger(std::int64_t value);

/**
 * A Double as a text box shows it: 15 significant digits, in the shortest form that reads
 * back to that, so the off value -1.4 shows as 0.4 and not as 0.3999999999999999.
 */
std::string ShownDouble(double value);

/**
 * The number a text box holds: the leading number, blanks skipped, 0 when there is none.
 * A number beyond the Double range reads as the largest Double of its sign.
 */
double NumberFromText(std::string_view text);

/**
 * The number a text box holds for an Integer field: NumberFromText rounded half to even
 * and kept within -32768..32767 (a larger number stores the nearest end of the range).
 */
std::int16_t IntegerFromText(std::string_view text);

/** Valued check box rule for an Integer field: n when checked, -(n + 1) when not. */
std::int16_t ValuedIntegerField(std::string_view text, bool checked);

/** Valued check box rule for a Double field: n when checked, -(n + 1) when not (no rounding). */
double ValuedDoubleField(std::string_view text, bool checked);

/** txtOps_Change, txtMaxPlayers_Change: -1 for an empty text, else IntegerFromText (no sign handling). */
std::int16_t IntegerFieldOrOff(std::string_view text);

/** txtPlusOp_Change: -1 for an empty text, else NumberFromText (no sign handling). */
double DoubleFieldOrOff(std::string_view text);

/** chkMaxPlayers_Click: the number in the text when checked, -1 when not. */
std::int16_t MaxPlayersField(bool checked, std::string_view text);

/** The box of a ServerName or PlayerName field: checked only when its first character is "1". */
bool FlagOfNamedField(std::string_view field);

/** The name of a ServerName or PlayerName field: everything after the first character. */
std::string NameOfNamedField(std::string_view field);

/**
 * chkServerName_Click, chkPlayerName_Click: the flag character ("1" or "0") followed by the
 * field's old text without its first character.
 */
std::string NamedFieldWithFlag(std::string_view field, bool checked);

/**
 * txtServerName_Change, txtPlayerName_Change: the field's flag character followed by the new
 * name. A field without a flag character gets "0", so the name's first letter is never taken
 * for the flag.
 */
std::string NamedFieldWithName(std::string_view field, std::string_view name);

} // namespace core::launch
