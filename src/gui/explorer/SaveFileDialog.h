#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

/** A save-file dialog request, as a test sees it. */
struct SaveDialogRequest {
    QString title;
    QString directory;
    QString suggestedName;
    QString filter;
    /** Appended to a chosen name without one; empty for none. */
    QString defaultExtension;
};

/**
 * The platform's save-file dialog (it asks nothing about overwriting: the caller does).
 * Returns the chosen path, or an empty string when the user cancelled. A test installs an
 * answerer that returns the path instead.
 */
QString SaveFileDialog(QWidget* parent, const SaveDialogRequest& request);

void SetSaveDialogAnswerer(std::function<QString(const SaveDialogRequest&)> answerer);

} // namespace ui
