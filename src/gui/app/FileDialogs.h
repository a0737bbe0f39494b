#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

/** A file dialog request, as a test sees it. */
struct FileDialogRequest {
    QString title;
    QString directory;
    QString filter;
};

/**
 * The open-file dialog every window uses: returns the chosen path, or an empty string when
 * the user cancelled. A test installs an answerer that returns the path instead.
 */
QString OpenFileDialog(QWidget* parent, const QString& title, const QString& directory, const QString& filter);

void SetFileDialogAnswerer(std::function<QString(const FileDialogRequest&)> answerer);

} // namespace ui
