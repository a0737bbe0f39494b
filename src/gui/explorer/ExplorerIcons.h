#pragma once

#include <QIcon>

namespace ui {

/** The pictures of the explorer's buttons, drawn at run time. */
enum class ExplorerPicture { New, Save, SaveAs, Extract, PlaySound, Use, Delete, Explore };

QIcon explorerIcon(ExplorerPicture picture);

} // namespace ui
