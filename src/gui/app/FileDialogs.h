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
    /** Save dialogs: the proposed file name, and the extension added to a name typed without one. */
    QString fileName;
    QString defaultSuffix;
    bool save = false;
};

/**
 * The open-file dialog every window uses: returns the chosen path, or an empty string when
 * the user cancelled. A test installs an answerer that returns the path instead.
 */
QString OpenFileDialog(QWidget* parent, const QString& title, const QString& directory, const QString& filter);

/**
 * The save-file dialog: starts in `directory` with `fileName` proposed; returns the chosen
 * path (with `defaultSuffix` added when typed without an extension) or an empty string when
 * the user cancelled. It asks nothing about overwriting: the caller does. Answered like
 * OpenFileDialog in tests.
 */
QString SaveFileDialog(QWidget* parent, const QString& title, const QString& directory, const QString& fileName,
                       const QString& filter, const QString& defaultSuffix);

void SetFileDialogAnswerer(std::function<QString(const FileDialogRequest&)> answerer);

} // namespace ui
