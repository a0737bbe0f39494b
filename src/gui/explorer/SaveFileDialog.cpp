/*
 * Runs the platform's save-file dialog from a request. When a test has installed an answerer, it
 * returns that answerer's result instead and shows nothing. The answerer lives in a function-local
 * static shared by every call.
 */
#include "gui/explorer/SaveFileDialog.h"

#include <QDir>
#include <QFileDialog>

namespace ui {
namespace {
std::function<QString(const SaveDialogRequest&)>& answerer() {
    static std::function<QString(const SaveDialogRequest&)> a;
    return a;
}
} // namespace

QString SaveFileDialog(QWidget* parent, const SaveDialogRequest& request) {
    // An empty std::function tests false, so with no answerer installed the real dialog runs.
    if (answerer()) return answerer()(request);
    QFileDialog dialog(parent, request.title, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog starts at the suggested name inside the requested directory.
    dialog.selectFile(QDir(request.directory).filePath(request.suggestedName));
    if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void SetSaveDialogAnswerer(std::function<QString(const SaveDialogRequest&)> a) { answerer() = std::move(a); }

} // namespace ui
