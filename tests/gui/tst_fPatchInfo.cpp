/*
 * GUI tests for the patch explorer window, fPatchInfo, driven through real mouse clicks and key
 * presses against a game directory that support::GameTree builds for each test. Before every slot,
 * init() resets the shared App state and installs seams. File dialogs are answered from the
 * m_dialogAnswers queue and recorded in m_dialogs. Message boxes are answered by
 * guitest::MessageAnswers and read back through MessageSeam, and sound playback is reported into
 * m_sounds. Each test opens a window with open(), then checks ViewMode, labels, tooltips, focus,
 * emitted signals and the files left on disk. The last group launches the explorer modally from
 * fMain and uses polling timers to act inside its modal loop.
 */
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/app/FileDialogs.h"
#include "gui/explorer/SoundPlayer.h"
#include "gui/explorer/fPatchInfo.h"
#include "gui/head/HeadMsg.h"
#include "gui/support/GuiTest.h"
#include "support/GameTree.h"
#include "support/PakWriter.h"
#include "support/SaveWriter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// fromStdString reads the bytes as UTF-8, so GameTree paths become the strings the window shows
// and the dialog answers it expects.
QString q(const std::string& s) { return QString::fromStdString(s); }

// A small PCM sound: 8-bit mono, 11025 Hz, 100 samples.
std::string wave(std::size_t samples = 100) {
    // Writes v as four bytes, lowest byte first; for example 136 becomes 0x88 followed by three
    // zero bytes.
    auto u32 = [](std::uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // fmt is 16 bytes: two 4-byte literal runs around two u32 values. Its zero bytes are what give
    // the sound the NUL that the explorer needs before it treats a .wav as a sound.
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + u32(11025) + u32(11025) + std::string("\x01\x00\x08\x00", 4);
    // The data chunk is `samples` copies of one non-zero byte, so any NUL in the result comes from
    // the headers.
    std::string data(samples, '\x90');
    // The RIFF size counts everything after itself: "WAVE" (4) + "fmt " header (8) + fmt (16) +
    // "data" header (8) + data. With 100 samples that is 136, and the whole string is 144 bytes,
    // which is the size the sound rows expect in the status line.
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size())) + "WAVEfmt " +
           u32(static_cast<std::uint32_t>(fmt.size())) + fmt + "data" + u32(static_cast<std::uint32_t>(data.size())) +
           data;
}

// Picks `index` of the combo as a player does: open the drop-down, click the line.
void pick(QComboBox* box, int index) {
    // Opening the popup and clicking a row also emits the combo's activated signal, which
    // setCurrentIndex would not, so the window's selection handling runs as it does for a player.
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    // Uses modelColumn and rootIndex so the index names the cell the popup view actually draws.
    const QModelIndex item = view->model()->index(index, box->modelColumn(), view->rootIndex());
    // Scrolls the row into view first, so visualRect gives an on-screen point even in a long list.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // Waiting for the popup to close confirms that the click was taken as a choice rather than
    // lost.
    QTRY_VERIFY(!view->isVisible());
}

// With no position given, QTest clicks the centre of the button.
void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Gathers the combo's texts in display order so the whole list can be compared as one QStringList.
QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Same as the combo overload, for the archive entry list.
QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Messages shown through the seam so far, indexed in the order they appeared. The list keeps
// growing within a test unless MessageSeam::clearShown is called.
QList<ui::ShownMessage> messages() { return ui::MessageSeam::shown(); }

} // namespace

// Each private slot is one QtTest case. init runs before every case and cleanup after it, so no
// case depends on another's files or hooks.
class tst_fPatchInfo : public QObject {
    Q_OBJECT

private:
    // The game directory for the current case; it is rebuilt in init and dropped in cleanup.
    std::unique_ptr<support::GameTree> m_game;
    // Every file dialog the window asks for, in order, including ones answered with an empty
    // string.
    QList<ui::FileDialogRequest> m_dialogs;
    // Answers are consumed front-first. Once the queue is empty the dialog returns an empty
    // string, which the window handles as Cancel.
    QStringList m_dialogAnswers;
    // One entry per play attempt: true when the player found the data playable, false otherwise.
    QList<bool> m_sounds;

    // Builds a request from the game path, the patch directory name, the file to select, the
    // config names already on the execute list and the saved game name. The window is owned by the
    // returned pointer and is destroyed when the test's variable goes out of scope.
    std::unique_ptr<fPatchInfo> open(const QString& patch, const QString& file, const QString& savedGame = {},
                                     const QStringList& configs = {}) {
        ExplorerRequest r{q(m_game->path()), patch, file, configs, savedGame, QString()};
        auto w = std::make_unique<fPatchInfo>(r);
        w->show();
        // qFatal stops the whole run, because every later click and focus check needs a mapped
        // window.
        if (!QTest::qWaitForWindowExposed(w.get())) qFatal("explorer not shown");
        // Activating the window makes QApplication::focusWidget refer to this window in the focus
        // checks.
        w->activateWindow();
        return w;
    }

private slots:
    void init() {
        // Clears App settings and flags such as ExplorerWidth and ModalWindowOpen that an earlier
        // case may have changed.
        ui::App::instance().reset();
        m_game = std::make_unique<support::GameTree>();
        m_dialogs.clear();
        m_dialogAnswers.clear();
        m_sounds.clear();
        // The answerer records each request before answering, so a test can check a dialog's
        // title, suggested name, directory and suffix even when the dialog was cancelled.
        ui::SetFileDialogAnswerer([this](const ui::FileDialogRequest& r) {
            m_dialogs << r;
            return m_dialogAnswers.isEmpty() ? QString() : m_dialogAnswers.takeFirst();
        });
        // The observer receives whether the player could play the data, so a test can count play
        // attempts without audio output.
        ui::SoundPlayer::setObserver([this](bool playable) { m_sounds << playable; });
    }
    void cleanup() {
        // The hooks are removed before the tree is dropped, so no callback outlives the members it
        // writes to.
        ui::SetFileDialogAnswerer({});
        ui::SoundPlayer::setObserver({});
        m_game.reset();
    }

    void fileListAndLookup() {
        // The names mix letter case and extensions to test both sorting and the kind shown for
        // each file.
        m_game->add("mod/readme.txt", "hello\n").add("mod/B.cfg", "bind x y\n").add("mod/a.dem", std::string("\0d", 2));
        // Files in subdirectories must not appear: only the patch directory's own files are
        // listed.
        m_game->add("mod/sub/inner.txt", "not listed");
        guitest::MessageAnswers answers;
        // The requested name differs from the file on disk only in letter case, yet readme.txt is
        // found and selected.
        auto w = open(QStringLiteral("mod"), QStringLiteral("README.TXT"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Patch Explorer [mod]"));
        // Sorting ignores case: a.dem, B.cfg, readme.txt rather than B.cfg first.
        QCOMPARE(items(w->cboFile), (QStringList{"a.dem", "B.cfg", "readme.txt"}));
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("readme.txt"));
        QCOMPARE(w->ViewMode, std::int16_t(1));
        QCOMPARE(w->txtInfo->toPlainText(), QStringLiteral("hello\n"));
        // The status line is a leading space, the name as listed, the kind and the size; "hello\n"
        // gives 6 bytes.
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral(" readme.txt (Text File, 6 bytes)"));
        QCOMPARE(w->btnDelete->toolTip(), QStringLiteral("Delete readme.txt"));
        QCOMPARE(w->btnUse->toolTip(), QStringLiteral("Add readme.txt to Execute List"));
        QCOMPARE(w->cboFile->toolTip(), QStringLiteral("Available Files for This Patch"));
        QCOMPARE(w->btnClose->toolTip(), QStringLiteral("Close This Window"));

        auto other = open(QStringLiteral("mod"), QStringLiteral("readme2.txt"));
        // A name that is not in the list falls back to the first file, a.dem, which opens in the
        // demo mode 4.
        QCOMPARE(other->cboFile->currentText(), QStringLiteral("a.dem"));
        QCOMPARE(other->ViewMode, std::int16_t(4));
        QCOMPARE(other->lblNoLuck->text(),
                 QStringLiteral("You have selected a Demo.  Click the Use button to play this demo with the current QuakeSet."));
        // Neither the case-insensitive match nor the fallback produces a message.
        QVERIFY(messages().isEmpty());
    }

    // Rows give a file name, its bytes, the expected ViewMode (0 archive, 1 text, 2 unknown, 3
    // saved game, 4 demo, 5 sound) and the expected status line. A NUL byte decides between text
    // and the binary modes, and the extension decides the kind label.
    void modesByContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        const QByteArray nul("ab\0cd", 5);
        // Without a NUL, even a .wav opens as text (mode 1) but keeps the "Sound File" label.
        QTest::newRow("wav without NUL is text") << "noise.wav" << QByteArray("RIFF....") << 1 << " noise.wav (Sound File, 8 bytes)";
        QTest::newRow("wav with NUL is a sound") << "talk.WAV" << QByteArray::fromStdString(wave()) << 5 << " talk.WAV (Sound File, 144 bytes)";
        // A .sav holding arbitrary bytes is shown in mode 2, not as a saved game.
        QTest::newRow("sav with NUL is unknown") << "s9.sav" << nul << 2 << " s9.sav (Saved Game, 5 bytes)";
        QTest::newRow("progs.dat") << "progs.dat" << nul << 2 << " progs.dat (Compiled Quake C, 5 bytes)";
        QTest::newRow("demo") << "demo1.dem" << nul << 4 << " demo1.dem (Demo File, 5 bytes)";
        // An empty file has no NUL, so it opens as text.
        QTest::newRow("empty file is text") << "empty.cfg" << QByteArray() << 1 << " empty.cfg (Config File, 0 bytes)";
        // With no extension the kind label uses the bare name, as in "README file".
        QTest::newRow("no extension") << "README" << nul << 2 << " README (README file, 5 bytes)";
    }
    // Checks the controls each mode enables: text box only in mode 1, message label from mode 2
    // up, Play only in mode 5, Use in modes 1 to 4, Save only in mode 1. New, Delete and Explore
    // are enabled in every mode.
    void modesByContent() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, mode);
        QFETCH(QString, status);
        m_game->add("mod/" + name.toStdString(), bytes.toStdString());
        auto w = open(QStringLiteral("mod"), name);
        QCOMPARE(int(w->ViewMode), mode);
        QCOMPARE(w->lblFileInfo->text(), status);
        QCOMPARE(w->txtInfo->isVisible(), mode == 1);
        QCOMPARE(w->lblNoLuck->isVisible(), mode >= 2);
        QCOMPARE(w->btnPlaySound->isEnabled(), mode == 5);
        QCOMPARE(w->btnUse->isEnabled(), mode >= 1 && mode <= 4);
        QCOMPARE(w->btnSave->isEnabled(), mode == 1);
        QVERIFY(w->btnNew->isEnabled() && w->btnDelete->isEnabled() && w->btnExplore->isEnabled());
        if (mode == 2) QCOMPARE(w->lblNoLuck->text(), QStringLiteral("You have selected a file that I cannot help you with.  Sorry."));
        if (mode == 5) {
            QCOMPARE(w->lblNoLuck->text(), QStringLiteral("Click the Play Sound button to hear this sound."));
            click(w->btnPlaySound);
            QCOMPARE(m_sounds, (QList<bool>{true}));
            // After playing, focus returns to the file combo.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cboFile));
        }
    }

    void textSampleAndLineEnds() {
        // exactly 32768 characters, the length of the sample the window shows.
        m_game->add("mod/exact.txt", std::string(32768, 'e'));
        // Four characters longer than the sample, so the window has to cut it off.
        m_game->add("mod/long.txt", std::string(32768, 'l') + "TAIL");
        m_game->add("mod/unix.cfg", "bind a b\nexec c\n");
        auto w = open(QStringLiteral("mod"), QStringLiteral("long.txt"));
        // The text is cut to 32768 characters, and because part of the file is hidden the box is
        // read-only so a save cannot truncate it.
        QCOMPARE(w->txtInfo->toPlainText().size(), 32768);
        QVERIFY(w->txtInfo->isReadOnly());
        pick(w->cboFile, 0);
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("exact.txt"));
        QCOMPARE(w->txtInfo->toPlainText().size(), 32768);
        // A file that fits the sample exactly is shown whole and stays editable.
        QVERIFY(!w->txtInfo->isReadOnly());

        // An edit saved keeps the file's own line ends and adds no line end of its own.
        pick(w->cboFile, 2);
        w->txtInfo->moveCursor(QTextCursor::End);
        // Clicking below the two lines gives the box focus with the caret on the empty last line,
        // so the typed line is appended after "exec c\n".
        QTest::mouseClick(w->txtInfo->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
        QTest::keyClicks(QApplication::focusWidget(), "echo d");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w->FileModified);
        // Until saved, the label keeps the size on disk (16 bytes) and adds the modified marker.
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral(" unix.cfg (Config File, 16 bytes)  - File Modified"));
        click(w->btnSave);
        // 9 + 7 + 7 = 23 bytes: the LF ends are kept, and no extra line end is added after the
        // typed Return.
        QCOMPARE(QFile(q(m_game->file("mod/unix.cfg"))).size(), 23);
        QFile f(q(m_game->file("mod/unix.cfg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("bind a b\nexec c\necho d\n"));
        QVERIFY(!w->FileModified);
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral("unix.cfg (Config File, 16 bytes)"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtInfo));
    }

    // 2,200,000,000 bytes is more than a signed 32-bit count can hold, so sizes and reads must
    // work past that limit.
    void twoGigabyteTextFile() {
        // Sparse files: the zeros after the written start cost no disk.
        auto sparse = [this](const std::string& name, const std::string& start) {
            m_game->add(name, start);
            // Extends the file with zeros; the resize leaves the written start in place.
            std::filesystem::resize_file(m_game->file(name), 2'200'000'000ULL);
        };
        sparse("mod/huge.bin", "start\n");
        std::string text(40000, 'a');
        // Puts a newline at every 80th position (79, 159, ...), giving 500 lines of 79 characters.
        for (std::size_t i = 79; i < text.size(); i += 80) text[i] = '\n';
        sparse("mod/huge.txt", text);
        auto w = open(QStringLiteral("mod"), QStringLiteral("huge.bin"));
        // The zeros from byte 6 onward make huge.bin binary.
        QCOMPARE(w->ViewMode, std::int16_t(2)); // zeros are NUL bytes
        // The size is shown in millions: 2,200,000,000 / 1,000,000 = 2,200.0M.
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral(" huge.bin (bin file, 2,200.0M)"));
        pick(w->cboFile, 1);
        // Zeros that start only after 40000 bytes of text do not make the file binary; it opens as
        // text.
        QCOMPARE(w->ViewMode, std::int16_t(1));
        QCOMPARE(w->txtInfo->toPlainText().size(), 32768);
        QVERIFY(w->txtInfo->isReadOnly());
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral(" huge.txt (Text File, 2,200.0M)"));
    }

    // Cancel in the save question must leave both the selection and the text exactly as they were.
    void cancellingTheSaveQuestion() {
        m_game->add("mod/a.cfg", "a\n").add("mod/b.cfg", "b\n");
        guitest::MessageAnswers answers;
        auto w = open(QStringLiteral("mod"), QStringLiteral("a.cfg"));
        click(w->btnNew);
        // New clears the combo selection, marks the buffer as new and modified, and moves focus
        // into the text box.
        QCOMPARE(w->cboFile->currentIndex(), -1);
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral("untitled (New Text File)"));
        QVERIFY(w->FileModified && w->IsNewFile);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtInfo));
        QTest::keyClicks(QApplication::focusWidget(), "new text");
        answers.queue(QMessageBox::Cancel);
        pick(w->cboFile, 1);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].text, QStringLiteral("Save changes to untitled?"));
        QCOMPARE(messages()[0].kind, ui::ShownMessage::Kind::Plain);
        // After Cancel the combo returns to no selection (-1), not to the row that was clicked.
        QCOMPARE(w->cboFile->currentIndex(), -1);
        QCOMPARE(w->txtInfo->toPlainText(), QStringLiteral("new text"));
        QVERIFY(w->IsNewFile);

        // A changed file: Cancel puts its own line back.
        answers.queue(QMessageBox::No);
        pick(w->cboFile, 0);
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("a.cfg"));
        QTest::keyClicks(w->txtInfo, "x");
        answers.queue(QMessageBox::Cancel);
        pick(w->cboFile, 1);
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("a.cfg"));
        QVERIFY(w->txtInfo->toPlainText().contains(QLatin1Char('x')));

        // Closing with changes and cancelling keeps the window, with the geometry stored first.
        ui::App::instance().settings.ExplorerWidth = 1;
        answers.queue(QMessageBox::Cancel);
        click(w->btnClose);
        QVERIFY(w->isVisible());
        // The width is stored even when the close is then cancelled.
        QVERIFY(ui::App::instance().settings.ExplorerWidth > 1000);
        answers.queue(QMessageBox::No);
        click(w->btnClose);
        QVERIFY(!w->isVisible());
        // Answering No discards the typed "x", so a.cfg keeps its 2 bytes.
        QCOMPARE(QFile(q(m_game->file("mod/a.cfg"))).size(), 2);
        guitest::saveScreenshot(w.get(), QStringLiteral("fPatchInfo_closed_state"));
    }

    // The chosen file is kept by name across the list refresh. Row 1 was c.cfg before b.cfg was
    // saved, and c.cfg is what opens, even though b.cfg now sits at row 1.
    void savingOnSwitch() {
        m_game->add("mod/a.cfg", "a\n").add("mod/c.cfg", "c\n");
        guitest::MessageAnswers answers;
        auto w = open(QStringLiteral("mod"), QStringLiteral("a.cfg"));
        click(w->btnNew);
        QTest::keyClicks(QApplication::focusWidget(), "bind b bye");
        // Yes saves the new text under a chosen name; the file picked is then opened.
        answers.queue(QMessageBox::Yes);
        // Answers the Save As dialog raised by the Yes answer below.
        m_dialogAnswers << q(m_game->file("mod/b.cfg"));
        pick(w->cboFile, 1);
        QCOMPARE(items(w->cboFile), (QStringList{"a.cfg", "b.cfg", "c.cfg"}));
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("c.cfg"));
        QCOMPARE(w->txtInfo->toPlainText(), QStringLiteral("c\n"));
        QVERIFY(!w->FileModified && !w->IsNewFile);
        QFile f(q(m_game->file("mod/b.cfg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Text saved as a new file gets CRLF line ends, and a line end is added after the last
        // line.
        QCOMPARE(f.readAll(), QByteArray("bind b bye\r\n"));
    }

    void newTextSaveAs() {
        m_game->add("mod/taken.cfg", "keep me\n");
        guitest::MessageAnswers answers;
        // This missing name opens as a new untitled text buffer rather than falling back to
        // another file.
        auto w = open(QStringLiteral("mod"), QStringLiteral("zippyfloo"));
        QVERIFY(w->IsNewFile);
        QCOMPARE(w->ViewMode, std::int16_t(1));
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral("untitled (New Text File)"));
        w->txtInfo->setPlainText(QStringLiteral("bind k kill"));
        guitest::saveScreenshot(w.get(), QStringLiteral("fPatchInfo_mode1_text"));
        // The first answer names an existing file. The overwrite question is answered No, so the
        // dialog is asked again and the second answer is used, which makes two requests.
        m_dialogAnswers << q(m_game->file("mod/taken.cfg")) << q(m_game->file("mod/mine.cfg"));
        answers.queue(QMessageBox::No);
        click(w->btnSave);
        QCOMPARE(m_dialogs.size(), 2);
        QCOMPARE(m_dialogs[0].title, QStringLiteral("Save File As..."));
        QCOMPARE(m_dialogs[0].fileName, QStringLiteral("untitled"));
        QCOMPARE(m_dialogs[0].directory, q(m_game->file("mod")));
        QCOMPARE(messages()[0].text, QStringLiteral("taken.cfg already exists in this location.\nDo you want to overwrite it?"));
        // taken.cfg still holds its 8 bytes "keep me\n".
        QCOMPARE(QFile(q(m_game->file("mod/taken.cfg"))).size(), 8);
        QFile f(q(m_game->file("mod/mine.cfg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("bind k kill\r\n"));
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("mine.cfg"));
        QVERIFY(!w->IsNewFile && !w->FileModified);
        // "bind k kill\r\n" is 13 bytes, the size the status line reports for the saved file.
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral(" mine.cfg (Config File, 13 bytes)"));
    }

    void archiveBrowsingAndExtraction() {
        const std::string talk = wave();
        // Entries are listed in archive order, not sorted, and names differing only in case are
        // both kept.
        m_game->addPak("mod/pak0.pak", {{"sound/misc/talk.wav", talk},
                                        {"sound/misc/TALK.WAV", "not a sound"},
                                        {"maps/readme", "r"},
                                        {"progs.dat", std::string("\0\1\2", 3)}});
        // An archive with no entries still opens in mode 0.
        m_game->addPak("mod/empty.pak", {});
        m_game->add("mod/out.txt", std::string(5000, 'o'));
        guitest::MessageAnswers answers;
        // Archive names are matched case-insensitively too.
        auto w = open(QStringLiteral("mod"), QStringLiteral("PAK0.pak"));
        QCOMPARE(w->ViewMode, std::int16_t(0));
        QCOMPARE(items(w->lstPak), (QStringList{"sound/misc/talk.wav", "sound/misc/TALK.WAV", "maps/readme", "progs.dat"}));
        QCOMPARE(w->lstPak->currentRow(), 0);
        QVERIFY(w->lblFileInfo->text().startsWith(QStringLiteral(" pak0.pak (pak file, ")));
        // The Extract tooltip names only the entry's base name, without its folder.
        QCOMPARE(w->btnExtractFile->toolTip(), QStringLiteral("Extract talk.wav from pak0.pak"));
        guitest::saveScreenshot(w.get(), QStringLiteral("fPatchInfo_mode0_pak"));

        QListWidget* list = w->lstPak;
        // The single click selects the row first, so the double click acts on that row.
        auto dblClick = [list](int row) {
            const QRect r = list->visualItemRect(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        };
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        // Entry status lines have two leading spaces and are prefixed with the archive's name.
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral("  pak0.pak: progs.dat (Compiled Quake C, 3 bytes)"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral("  pak0.pak: readme (readme file, 1 bytes)"));

        dblClick(0);
        // Double-clicking a .wav entry plays it; no dialog is asked for.
        QCOMPARE(m_sounds, (QList<bool>{true}));
        QVERIFY(m_dialogs.isEmpty());
        // Play Sound on an entry that is no sound plays nothing and says nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        click(w->btnPlaySound);
        QCOMPARE(m_sounds, (QList<bool>{true, false}));
        QVERIFY(messages().isEmpty());

        // The ".wav" test counts letter case: this one is extracted, over a larger file.
        m_dialogAnswers << q(m_game->file("mod/out.txt"));
        answers.queue(QMessageBox::Yes);
        // TALK.WAV is not matched by the lowercase ".wav" test, so the double click extracts it,
        // with the dialog suggesting its name and suffix.
        dblClick(1);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].fileName, QStringLiteral("TALK.WAV"));
        QCOMPARE(m_dialogs[0].defaultSuffix, QStringLiteral("WAV"));
        QCOMPARE(messages().size(), 1);
        QFile out(q(m_game->file("mod/out.txt")));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The 5000-byte target is replaced by the 11-byte entry, not overwritten in place.
        QCOMPARE(out.readAll(), QByteArray("not a sound"));
        out.close();

        // Declining the overwrite leaves the file and the explorer as they were.
        m_dialogAnswers << q(m_game->file("mod/out.txt"));
        answers.queue(QMessageBox::No);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        click(w->btnExtractFile);
        QCOMPARE(QFile(q(m_game->file("mod/out.txt"))).size(), 11);
        // The selected entry is unchanged after the declined overwrite.
        QCOMPARE(w->lstPak->currentRow(), 3);

        // Extracting a new file into the patch lists it; the archive is selected again.
        m_dialogAnswers << q(m_game->file("mod/progs.dat"));
        click(w->btnExtractFile);
        QVERIFY(items(w->cboFile).contains(QStringLiteral("progs.dat")));
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("pak0.pak"));
        // Selecting the archive again resets the entry list to row 0.
        QCOMPARE(w->lstPak->currentRow(), 0);
        QCOMPARE(QFile(q(m_game->file("mod/progs.dat"))).size(), 3);

        // Cancelling the dialog does nothing.
        click(w->btnExtractFile);
        // Four requests so far: out.txt twice, progs.dat, and this cancelled one.
        QCOMPARE(m_dialogs.size(), 4);

        // The row is found by name because the extracted progs.dat shifted the rows.
        pick(w->cboFile, static_cast<int>(items(w->cboFile).indexOf(QStringLiteral("empty.pak"))));
        QCOMPARE(w->ViewMode, std::int16_t(0));
        QCOMPARE(w->lstPak->count(), 0);
        click(w->btnExtractFile);
        click(w->btnPlaySound);
        // With no entries, Extract and Play do nothing and ask for no dialog.
        QCOMPARE(m_dialogs.size(), 4);
    }

    void untrustedFiles() {
        m_game->add("mod/a.cfg", "a\n");
        // The directory holds one entry whose data lies past the end of the file.
        m_game->add("mod/liar.pak", support::pakHeader(12, 64) + support::pakEntry("maps/e1m1.bsp", 100, 100000));
        m_game->add("mod/gone.txt", "soon gone\n");
        guitest::MessageAnswers answers;
        auto w = open(QStringLiteral("mod"), QStringLiteral("a.cfg"));
        // The lying entry is listed as recorded; extracting it is a clear error and writes nothing.
        pick(w->cboFile, 2);
        // Opening the archive shows no message; the entry is listed as recorded.
        QVERIFY(messages().isEmpty());
        QCOMPARE(w->lstPak->count(), 1);
        m_dialogAnswers << q(m_game->file("mod/out.bsp"));
        const QRect entry = w->lstPak->visualItemRect(w->lstPak->item(0));
        QTest::mouseClick(w->lstPak->viewport(), Qt::LeftButton, {}, entry.center());
        QTest::mouseDClick(w->lstPak->viewport(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(messages().size(), 1);
        // The failed extraction leaves no partial output file.
        QVERIFY(!QFile::exists(q(m_game->file("mod/out.bsp"))));
        pick(w->cboFile, 0);
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("a.cfg"));
        QCOMPARE(w->ViewMode, std::int16_t(1));
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral(" a.cfg (Config File, 2 bytes)"));

        // The file is removed after the list was filled, so picking it fails while reading.
        std::filesystem::remove(m_game->file("mod/gone.txt"));
        pick(w->cboFile, 1);
        QCOMPARE(messages().size(), 2);
        // The error message names what was being done when the read failed.
        QVERIFY(messages()[1].text.contains(QStringLiteral("<Reading a patch-related file>")));
        // After the failed read the combo returns to the file that was open before.
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("a.cfg"));

        // A file name that is not UTF-8 is shown readably and still opens and deletes.
        const std::string latin1 = "caf\xe9.cfg";
        m_game->add("mod/" + latin1, "latin\n");
        // Fills the list again so the file added after opening appears.
        w->FillFileList();
        // Matched by pattern because the shown form of the non-UTF-8 byte is not fixed here.
        const int row = static_cast<int>(items(w->cboFile).indexOf(QRegularExpression(QStringLiteral("^caf.*\\.cfg$"))));
        QVERIFY(row >= 0);
        pick(w->cboFile, row);
        QCOMPARE(w->txtInfo->toPlainText(), QStringLiteral("latin\n"));
        answers.queue(QMessageBox::Yes);
        click(w->btnDelete);
        QVERIFY(!std::filesystem::exists(m_game->file("mod/" + latin1)));
    }

    void savedGameSummaryAndUse() {
        m_game->add("mod/s1.sav", support::typicalSave(support::SaveStyle{"\n", " // #1"}));
        m_game->add("mod/bad.sav", "{\n\"time\" \"later\"\n}\n");
        m_game->add("mod/demo1.dem", std::string("\0d", 2));
        guitest::MessageAnswers answers;
        auto w = open(QStringLiteral("mod"), QStringLiteral("S1.SAV"));
        // fileOptionChosen carries a kind number and the file name; the cases below show 1 for a
        // saved game and 2 for a demo.
        QSignalSpy chosen(w.get(), &fPatchInfo::fileOptionChosen);
        QCOMPARE(w->ViewMode, std::int16_t(3));
        // Percentages are whole numbers: 1/3 is shown as 33% and 3/10 as 30%.
        QCOMPARE(w->lblNoLuck->text(),
                 QStringLiteral("Level:  e1m1 - the Slipgate Complex\nTime:  1:30\nFound Secrets:  1/3 (33%)\n"
                                "Killed Monsters:  3/10 (30%)\n\nName:  player\nHealth:  88\nArmor: 150 (Yellow)\n"
                                "Shells:  25\nNails:  0\nRockets:  None\nCells:  12"));
        QVERIFY(w->lblNoLuck->alignment() & Qt::AlignLeft);
        QCOMPARE(w->btnUse->toolTip(), QStringLiteral("Load s1.sav with current QuakeSet"));
        guitest::saveScreenshot(w.get(), QStringLiteral("fPatchInfo_mode3_savedgame"));
        click(w->btnUse);
        QCOMPARE(chosen.size(), 1);
        // Loading a saved game sends kind 1 together with the file's listed name.
        QCOMPARE(chosen[0][0].toInt(), 1);
        QCOMPARE(chosen[0][1].toString(), QStringLiteral("s1.sav"));

        pick(w->cboFile, 1);
        QCOMPARE(w->lblFileInfo->text(), QStringLiteral(" demo1.dem (Demo File, 2 bytes)"));
        guitest::saveScreenshot(w.get(), QStringLiteral("fPatchInfo_mode4_demo"));
        click(w->btnUse);
        QCOMPARE(chosen[1][0].toInt(), 2);

        pick(w->cboFile, 0);
        // Order is bad.sav, demo1.dem, s1.sav, so row 0 is the save whose time is not a number.
        QCOMPARE(w->ViewMode, std::int16_t(3));
        // An unreadable save still opens in mode 3 but with an empty summary, and it raises one
        // error message.
        QCOMPARE(w->lblNoLuck->text(), QString());
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0].text.contains(QStringLiteral("<Reading Saved Game Info>")));
    }

    void useConfigOnce() {
        m_game->add("mod/autoexec.cfg", "x\n");
        // The config is already on the execute list under a different letter case.
        auto w = open(QStringLiteral("mod"), QStringLiteral("autoexec.cfg"), {}, {QStringLiteral("AUTOEXEC.CFG")});
        QSignalSpy added(w.get(), &fPatchInfo::configFileAdded);
        click(w->btnUse);
        // Names are compared ignoring case, so nothing is added.
        QCOMPARE(added.size(), 0);
        auto v = open(QStringLiteral("mod"), QStringLiteral("autoexec.cfg"));
        QSignalSpy added2(v.get(), &fPatchInfo::configFileAdded);
        click(v->btnUse);
        // A second Use of the same file adds nothing more: one signal in total.
        click(v->btnUse);
        QCOMPARE(added2.size(), 1);
        QCOMPARE(added2[0][0].toString(), QStringLiteral("autoexec.cfg"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->cboFile));
    }

    void deleteRefusalsAndLinks() {
        m_game->addPak("id1/PAK0.PAK", {{"a", "b"}}).add("id1/readme.txt", "r\n");
        m_game->addPak("mod/pak0.pak", {{"a", "b"}}).add("mod/target.txt", "target\n");
        std::filesystem::create_symlink(m_game->file("mod/target.txt"), m_game->file("mod/link.cfg"));
        guitest::MessageAnswers answers;
        // The lowercase name finds PAK0.PAK in id1.
        auto w = open(QStringLiteral("id1"), QStringLiteral("pak0.pak"));
        click(w->btnDelete);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].kind, ui::ShownMessage::Kind::Head);
        QVERIFY(messages()[0].text.startsWith(QStringLiteral("I'm sorry, but the theory of self-preservation")));
        // The refusal is shown as a Head message with its own script string.
        QCOMPARE(messages()[0].script, QStringLiteral("08 gfahihaf"));
        QVERIFY(std::filesystem::exists(m_game->file("id1/PAK0.PAK")));

        click(w->btnNew);
        // Deleting an unsaved new buffer is refused with its own message.
        click(w->btnDelete);
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages()[1].text, QStringLiteral("Why in the name of Zorblax would you try to delete a file that "
                                                    "doesn't even exist yet?"));
        // The first window is closed before the second one opens.
        w.reset();

        // Clears the shown messages so the following checks index from 0 again.
        ui::MessageSeam::clearShown();
        auto m = open(QStringLiteral("mod"), QStringLiteral("pak0.pak"));
        answers.queue(QMessageBox::No);
        click(m->btnDelete);
        // The question shows the patch directory, a slash and the listed file name.
        QCOMPARE(messages()[0].text, QStringLiteral("Are you absolutely sure you want to delete the following file:\n") +
                                         q(m_game->file("mod")) + QStringLiteral("/pak0.pak?\nThis action is COMPLETELY IRREVERSIBLE."));
        QVERIFY(std::filesystem::exists(m_game->file("mod/pak0.pak")));
        answers.queue(QMessageBox::Yes);
        click(m->btnDelete);
        QVERIFY(!std::filesystem::exists(m_game->file("mod/pak0.pak")));
        // After a delete, the first remaining file is selected: link.cfg.
        QCOMPARE(m->cboFile->currentText(), QStringLiteral("link.cfg"));

        // A link goes as a link: what it points to stays.
        answers.queue(QMessageBox::Yes);
        click(m->btnDelete);
        // Only the link is removed; its target file stays.
        QVERIFY(!std::filesystem::is_symlink(m_game->file("mod/link.cfg")));
        QVERIFY(std::filesystem::exists(m_game->file("mod/target.txt")));
        QCOMPARE(items(m->cboFile), QStringList{QStringLiteral("target.txt")});

        // The last file gone: an empty list, nothing to act on.
        answers.queue(QMessageBox::Yes);
        click(m->btnDelete);
        // With no files left, the list is empty, the label is blank and Delete has nothing to act
        // on.
        QCOMPARE(m->cboFile->count(), 0);
        QCOMPARE(m->lblFileInfo->text(), QString());
        click(m->btnDelete);
    }

    void detachingOnDelete() {
        m_game->add("mod/s1.sav", support::typicalSave()).add("mod/s2.sav", support::typicalSave());
        m_game->add("mod/x.cfg", "x\n");
        // Yes is queued here as the answer for the delete questions below.
        guitest::MessageAnswers answers(QMessageBox::Yes);
        auto w = open(QStringLiteral("mod"), QStringLiteral("s2.sav"), QStringLiteral("S1"),
                      {QStringLiteral("a.cfg"), QStringLiteral("X.CFG"), QStringLiteral("x.cfg")});
        QSignalSpy cleared(w.get(), &fPatchInfo::savedGameCleared);
        QSignalSpy removed(w.get(), &fPatchInfo::configFileRemoved);
        // s2.sav is not the main window's saved game, so nothing is cleared.
        click(w->btnDelete);
        QCOMPARE(cleared.size(), 0);
        // s2.sav was deleted and the first remaining file, s1.sav, is selected.
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("s1.sav"));
        click(w->btnDelete);
        // "S1" matches s1.sav ignoring case and extension, so deleting it clears the saved game.
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(w->cboFile->currentText(), QStringLiteral("x.cfg"));
        click(w->btnDelete);
        QCOMPARE(removed.size(), 1);
        // One signal, carrying 2, the row of the exact-case "x.cfg" rather than the "X.CFG" at row
        // 1.
        QCOMPARE(removed[0][0].toInt(), 2);
    }

    void launchFromTheMainWindow() {
        QTemporaryDir dir;
        m_game->add("quake", "").add("id1/pak0.pak", support::makePak({{"a", "b"}}));
        m_game->add("id1/s1.sav", support::typicalSave()).add("id1/autoexec.cfg", "bind q quit\n");
        m_game->addDir("emptymod/sub");
        // The ini points the QuakeSet at this test's game directory and names S1 as its saved
        // game.
        const QByteArray ini = "[Main]\r\nQuakeSets=Test\r\nDefaultQuakeSet=Test\r\nHelpingHead=false\r\n[QuakeSet Test]\r\nQuakeDir=" +
                               QByteArray::fromStdString(m_game->path()) + "\r\nQuakeApp=quake\r\nFileOption=1\r\nSavedGame=S1\r\n";
        QFile f(dir.filePath(QStringLiteral("Ignite.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        std::unique_ptr<fMain> main(ui::StartIgnite({dir.path(), dir.filePath(QStringLiteral("Ignite.ini")),
                                                     dir.filePath(QStringLiteral("lock"))}));
        // Otherwise the final close() would delete the window, and the unique_ptr would then
        // delete it a second time.
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* savedGame = main->findChild<QLineEdit*>(QStringLiteral("txtSavedGame"));
        QVERIFY(savedGame != nullptr);
        savedGame->setText(QStringLiteral("S1"));
        guitest::MessageAnswers answers(QMessageBox::Yes);

        // Neither call opens a window: a missing file and a directory holding only a subdirectory
        // each show one message.
        main->LaunchPatchExplorer(QStringLiteral("id1"), QStringLiteral("missing.sav"), true);
        main->LaunchPatchExplorer(QStringLiteral("emptymod"), QStringLiteral("readme.txt"), false);
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages()[0].text, QStringLiteral("Oooh... I can't find that file."));
        QCOMPARE(messages()[1].text, QStringLiteral("Sorry... this directoy has nothing for me to explore."));
        m_game->add("UPPER/Readme.TXT", "r\n");
        QTimer upper;
        // LaunchPatchExplorer runs the window modally and returns only once it closes, so the
        // checks run from a timer polling for the modal window every 20 ms.
        connect(&upper, &QTimer::timeout, this, [&] {
            if (auto* w = qobject_cast<fPatchInfo*>(QApplication::activeModalWidget())) {
                upper.stop();
                // The title uses the directory's own case, though it was asked for in lower case.
                QCOMPARE(w->windowTitle(), QStringLiteral("Patch Explorer [UPPER]"));
                QCOMPARE(w->cboFile->currentText(), QStringLiteral("Readme.TXT"));
                w->close();
            }
        });
        upper.start(20);
        main->LaunchPatchExplorer(QStringLiteral("upper"), QStringLiteral("readme.txt"), true);
        // Finding UPPER/Readme.TXT raised no new message.
        QCOMPARE(messages().size(), 2);

        // The explorer runs modally: a timer acts in it as the player would.
        bool seen = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            auto* w = qobject_cast<fPatchInfo*>(QApplication::activeModalWidget());
            if (w == nullptr) return;
            timer.stop();
            seen = true;
            // ModalWindowOpen is true only while the explorer runs.
            QVERIFY(ui::App::instance().ModalWindowOpen);
            QCOMPARE(w->cboFile->currentText(), QStringLiteral("s1.sav"));
            click(w->btnDelete); // answered Yes: gone, and detached from the main window
            pick(w->cboFile, static_cast<int>(items(w->cboFile).indexOf(QStringLiteral("autoexec.cfg"))));
            click(w->btnUse);
            click(w->btnClose);
        });
        timer.start(20);
        main->LaunchPatchExplorer(QStringLiteral("id1"), QStringLiteral("s1.SAV"), true);
        QVERIFY(seen);
        QVERIFY(!ui::App::instance().ModalWindowOpen);
        // Deleting the saved game in the explorer cleared it in the main window too.
        QCOMPARE(savedGame->text(), QString());
        auto* cfgs = main->findChild<QListWidget*>(QStringLiteral("lstCfgFiles"));
        // Using autoexec.cfg added it to the main window's config list.
        QCOMPARE(items(cfgs), QStringList{QStringLiteral("autoexec.cfg")});
        QVERIFY(main->lblCommandLine->toPlainText().contains(QStringLiteral("autoexec.cfg")) ||
                main->lblCommandLine->toPlainText().contains(QStringLiteral("autoexec")));

        // The explore button and a double click on the patch list open it too.
        seen = false;
        QTimer timer2;
        connect(&timer2, &QTimer::timeout, this, [&] {
            if (auto* w = qobject_cast<fPatchInfo*>(QApplication::activeModalWidget())) {
                timer2.stop();
                seen = true;
                QCOMPARE(w->windowTitle(), QStringLiteral("Patch Explorer [id1]"));
                QCOMPARE(w->cboFile->currentText(), QStringLiteral("autoexec.cfg"));
                w->close();
            }
        });
        timer2.start(20);
        // The explore button also opens the explorer modally, checked by the polling timer above.
        click(main->btnExplorePatch);
        QVERIFY(seen);
        main->close();
    }

    void screenshotsOfTheOtherModes() {
        m_game->add("mod/progs.dat", std::string("\0\1", 2)).add("mod/talk.wav", wave());
        auto w = open(QStringLiteral("mod"), QStringLiteral("progs.dat"));
        w->resize(560, 380);
        guitest::saveScreenshot(w.get(), QStringLiteral("fPatchInfo_mode2_unknown"));
        pick(w->cboFile, 1);
        QCOMPARE(w->ViewMode, std::int16_t(5));
        guitest::saveScreenshot(w.get(), QStringLiteral("fPatchInfo_mode5_sound"));
        // The explore button opens the file manager on the patch directory.
        QUrl opened;
        // Routes file: URLs to openUrl so the test records what would be opened instead of
        // starting a file manager.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        m_opened = &opened;
        click(w->btnExplore);
        // The handler is removed at once, so later openings go to the system again.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened, QUrl::fromLocalFile(q(m_game->file("mod"))));
        QCOMPARE(w->btnExplore->toolTip(), QStringLiteral("Browse mod directory with the file manager"));
    }

public slots:
    // QDesktopServices calls this slot by name, so it must stay a public slot with this signature.
    void openUrl(const QUrl& url) {
        if (m_opened != nullptr) *m_opened = url;
    }

private:
    // Set by the test that records URLs to a local QUrl that openUrl fills in; otherwise null, and
    // the call is ignored.
    QUrl* m_opened = nullptr;
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_fPatchInfo)
#include "tst_fPatchInfo.moc"
