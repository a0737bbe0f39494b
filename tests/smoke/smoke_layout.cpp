// Tells the smoke run where the main window's controls lie: builds the window as the
// program does (offscreen), applies the smoke game's location and prints, one per line,
// "NAME X Y" with the centre of each target in window coordinates ("window W H" first).
// Menu entries are given relative to the menu's top-left corner.
// "smoke_layout --clipboard" prints the text on the clipboard, as a player would paste it.
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextStream>
#include <QToolButton>
#include <cstdio>

namespace {

QTextStream out(stdout);

void put(const QString& name, QPoint p) { out << name << ' ' << p.x() << ' ' << p.y() << '\n'; }

void centre(fMain& w, const QString& name, QWidget* widget) {
    put(name, widget->mapTo(&w, widget->rect().center()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--clipboard") {
        out << QGuiApplication::clipboard()->text() << '\n';
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: smoke_layout WORKDIR GAME_EXECUTABLE\n");
        return 2;
    }
    const QString work = QString::fromLocal8Bit(argv[1]);
    fMain* w = ui::StartIgnite({work, work + QStringLiteral("/Ignite.ini"), work + QStringLiteral("/lock")});
    if (w == nullptr) return 1;
    w->show();
    w->cboQuakeLoc->setEditText(QString::fromLocal8Bit(argv[2]));
    w->ApplyQuakeLocation();
    QApplication::processEvents();

    out << "window " << w->width() << ' ' << w->height() << '\n';
    centre(*w, QStringLiteral("location"), w->cboQuakeLoc->lineEdit());
    QStyleOptionComboBox option;
    option.initFrom(w->cboQuakeLoc);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = w->cboQuakeLoc->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                QStyle::SC_ComboBoxArrow, w->cboQuakeLoc);
    put(QStringLiteral("location_arrow"), w->cboQuakeLoc->mapTo(w, arrow.center()));
    centre(*w, QStringLiteral("txtMap"), w->txtMap);
    centre(*w, QStringLiteral("btnMaps"), w->btnMaps);
    centre(*w, QStringLiteral("btnExit"), w->btnExit);
    centre(*w, QStringLiteral("preview"), w->lblCommandLine);
    centre(*w, QStringLiteral("txtSetName"), w->txtSetName);
    centre(*w, QStringLiteral("btnAddQuakeSet"), w->btnAddQuakeSet);
    // The QuakeSet list's first row; rows below it follow at the row height.
    const QRect firstSet = w->lstQuakeSets->visualItemRect(w->lstQuakeSets->item(0));
    put(QStringLiteral("quakeset_0"), w->lstQuakeSets->viewport()->mapTo(w, firstSet.center()));
    for (int i = 0; i < w->lstPatches->count(); ++i) {
        QListWidgetItem* item = w->lstPatches->item(i);
        put(QStringLiteral("patch_") + item->text().section(QLatin1Char(' '), 0, 0),
            w->lstPatches->viewport()->mapTo(w, w->lstPatches->visualItemRect(item).center()));
    }
    for (std::size_t i = 0; i < w->muNMA.size(); ++i) {
        put(QStringLiteral("menu_%1").arg(i), w->muMapMenu->actionGeometry(w->muNMA[i]).center());
    }

    w->cboQuakeLoc->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = w->cboQuakeLoc->view();
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < w->cboQuakeLoc->count(); ++i) {
        const QRect row = view->visualRect(view->model()->index(i, 0));
        put(QStringLiteral("dropdown_%1").arg(i), view->viewport()->mapToGlobal(row.center()) - origin);
    }
    w->cboQuakeLoc->hidePopup();
    out.flush();
    delete w;
    return 0;
}
