#pragma once

#include "core/app/Utilities.h"
#include "core/launch/OptionSnapshot.h"
#include "core/settings/QuakeSet.h"

#include <string_view>

namespace core::launch {

/**
 * The option controls as selecting `r` in the QuakeSet list leaves them: each field put
 * into its control (a flag field other than 1 leaves its box clear, sign-encoded values
 * decoded, Doubles shown by ShownDouble, the flag character of ServerName and PlayerName
 * on the check box and the rest in the text box), lstCfgFiles split from ConfigFiles at "*", and the entry of `patchList` (entry 0
 * "[None - id1 only]", then the game directory's patches) that matches SelectedPatch
 * selected, or none. With MaxPlayers -1 the box is off and txtMaxPlayers keeps
 * `previousMaxPlayersText`. A menu or option group index outside its items selects the
 * first item; a mission pack index outside 0..2 selects no entry.
 */
OptionSnapshot SnapshotFromQuakeSet(const settings::QuakeSet& r, const StringList& patchList,
                                    std::string_view previousMaxPlayersText);

/**
 * `r` as the option panels rewrite it while the selection replays their click handlers on
 * the controls in `shown` (the SnapshotFromQuakeSet result for `r`): flag fields from their
 * boxes (a value other than 0 or 1 shows, and so stores, as 0), every sign-encoded field
 * encoded again from its text, MaxPlayers from its box and text, the menu, file option and
 * mission pack indexes as selected, the name fields with a "0" or "1" flag, SpecifyColors
 * from its box. SelectedPatch is left to the patch list.
 */
settings::QuakeSet QuakeSetAfterSelection(const settings::QuakeSet& r, const OptionSnapshot& shown);

} // namespace core::launch
