#pragma once

#include "core/gamedata/NameList.h"

#include <QString>

namespace ui {

/** What ShowListPopup returns when the window closed without a choice. */
inline const QString PopupNoReturnValue = QStringLiteral("~~PW_NO_RETURN_VAL~~");

/**
 * Shows the list popup at the mouse with the list's caption and names, modally; returns
 * the chosen name or PopupNoReturnValue. Callers set ModalWindowOpen around it.
 */
QString ShowListPopup(const core::gamedata::NameList& list);

} // namespace ui
