// The program-wide seams: text between the core and the widgets, the message seam and the
// file dialogs, shown for real when no test answers them.
#include "gui/app/FileDialogs.h"
#include "gui/app/MessageSeam.h"
#include "gui/app/PlainMessage.h"
#include "gui/app/QtText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Runs `act` on the first modal window of type T that opens, polling from a short timer.
template <typename T>
void whenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

void closeNextMessageBox() {
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
}

} // namespace

class tst_AppSeams : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        ui::MessageSeam::setAnswerer({});
        ui::MessageSeam::clearShown();
        ui::SetFileDialogAnswerer({});
    }

    void textCrossesAsUtf8() {
        const std::string utf8 = "Zo\xc3\xab \xe2\x98\x83 \xf0\x9d\x84\x9e"; // e with diaeresis, snowman, G clef
        const QString text = ui::fromStd(utf8);
        QCOMPARE(text, QStringLiteral(u"Zo\u00eb \u2603 ") + QString::fromUcs4(U"\U0001D11E"));
        QCOMPARE(ui::toStd(text), utf8);
        QCOMPARE(ui::toStd(QString()), std::string());
    }

    // Messages are kept for a test that answers them, and only then: the running program
    // shows messages all session long without keeping any.
    void messagesAreRecordedOnlyWhileATestAnswers() {
        closeNextMessageBox();
        QCOMPARE(ui::PlainMessage(nullptr, QMessageBox::Information, QStringLiteral("shown, not kept")),
                 QMessageBox::Ok);
        QVERIFY(ui::MessageSeam::shown().isEmpty());

        ui::MessageSeam::setAnswerer([](const ui::ShownMessage&) { return int(QMessageBox::No); });
        QCOMPARE(ui::PlainMessage(nullptr, QMessageBox::Question, QStringLiteral("answered"),
                                  QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::No);
        QCOMPARE(ui::MessageSeam::shown().size(), 1);
        QCOMPARE(ui::MessageSeam::shown().at(0).text, QStringLiteral("answered"));

        ui::MessageSeam::setAnswerer({});
        closeNextMessageBox();
        ui::PlainMessage(nullptr, QMessageBox::Information, QStringLiteral("after the test's answers"));
        QCOMPARE(ui::MessageSeam::shown().size(), 1);
    }

    // Unanswered, the save dialog is the platform's: it starts in the directory with the
    // proposed name and adds the extension to a name typed without one.
    void saveDialogProposesTheNameAndAddsTheExtension() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString proposed;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            proposed = d->selectedFiles().value(0);
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("mine"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString chosen = ui::SaveFileDialog(nullptr, QStringLiteral("Save File As..."), dir.path(),
                                                  QStringLiteral("autoexec.cfg"), QStringLiteral("Config Files (*.cfg)"),
                                                  QStringLiteral("cfg"));
        QCOMPARE(proposed, dir.filePath(QStringLiteral("autoexec.cfg")));
        QCOMPARE(chosen, dir.filePath(QStringLiteral("mine.cfg")));

        whenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
        QCOMPARE(ui::OpenFileDialog(nullptr, QStringLiteral("Open"), dir.path(), QStringLiteral("All Files (*)")),
                 QString());
    }
};

QTEST_MAIN(tst_AppSeams)
#include "tst_AppSeams.moc"
