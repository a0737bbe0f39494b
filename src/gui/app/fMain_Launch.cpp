// Starting the game for the current QuakeSet: the "Run Quake!" button and a double click
// on a QuakeSet.
#include "gui/app/fMain.h"

#include "core/app/RunTimeError.h"
#include "core/launch/LaunchPlan.h"
#include "gui/app/App.h"
#include "gui/app/FileNames.h"
#include "gui/app/ReportError.h"
#include "gui/head/HeadMsg.h"
#include "gui/launch/StartGame.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// A double click on a QuakeSet takes the same path as the "Run Quake!" button, including the
// settings save.
void fMain::buildLaunchControls() {
    connect(btnRunQuake, &QPushButton::clicked, this, &fMain::btnRunQuake_Click);
    connect(lstQuakeSets, &QListWidget::itemDoubleClicked, this, &fMain::lstQuakeSets_DblClick);
}

void fMain::lstQuakeSets_DblClick() { btnRunQuake_Click(); }

void fMain::btnRunQuake_Click() {
    using namespace core::launch;
    emit runRequested();
    ui::App& app = ui::App::instance();
    // runRequested is emitted and the settings are saved before the check below, so both happen
    // even when no QuakeSet is current and nothing starts.
    SaveSettings();
    if (m_model.current() == nullptr) return;
    // The run action is read once. 1 minimizes the window before the game starts, 2 closes it
    // after the start call returns, and any other value leaves the window as it is.
    const std::int16_t runAction = app.settings.RunAction;

    try {
        // No drive letters here: the drive step becomes the test for a medium that is gone.
        const LaunchPlan plan = m_model.launchPlan(ReadMountTable());
        if (plan.writesTempConfig()) {
            WriteTempConfig(plan);
            // The temporary-file list goes through byte paths so that RecordTempFile can change
            // it. app.TempFiles is then rebuilt from whatever the list holds afterwards.
            core::StringList files;
            for (const QString& f : app.TempFiles) files.push_back(ui::PathBytes(f));
            RecordTempFile(files, app.TempFileLast, plan.tempConfigPath, runAction);
            app.TempFiles.clear();
            for (const std::string& f : files) app.TempFiles.append(ui::QtPath(f));
        }
        if (runAction == 1) showMinimized();
        ui::StartGame(plan);
        if (runAction == 2) close();
    } catch (const core::RunTimeError& e) {
        // When the error has a launcher message, the head shows it and the location text is
        // selected so a new one can be typed over it. Any other number goes to the general error
        // report.
        const std::string message = LauncherMessage(e.number());
        if (message.empty()) {
            ui::ReportError(e.number(), QString::fromLocal8Bit(e.what()), QStringLiteral("<Trying to run Quake>"));
            return;
        }
        ui::HeadMsg(QString::fromStdString(message), 4, QStringLiteral("08 gfahihaf"));
        cboQuakeLoc->setFocus(Qt::OtherFocusReason);
        cboQuakeLoc->lineEdit()->setSelection(0, static_cast<int>(cboQuakeLoc->currentText().size()));
    } catch (const std::exception& e) {
        // Any other exception is reported with error number 0.
        ui::ReportError(0, QString::fromLocal8Bit(e.what()), QStringLiteral("<Trying to run Quake>"));
    }
}
