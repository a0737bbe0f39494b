/*
 * A modal Patch Explorer for one patch directory. It lists the directory's files in cboFile, and
 * for the picked file shows either a PAK's entries, the start of a text file in an editor, or a
 * caption (a summary for saved games). Picking a file runs cboFile_Click, which reads the file,
 * sets CurrentFile and calls SetViewMode, and that method shows and enables the controls for the
 * mode. FileModified, IsNewFile, m_outsidePath, m_lineEnd and m_textLatin1 are shared by new,
 * save, save-as, selection and close. Each path that would drop edits goes through askToSave. Use
 * and delete report to the QuakeSet through signals and keep m_request in step. The window's size
 * and place are stored in the settings in twips, with the frame counted.
 */
#include "gui/explorer/fPatchInfo.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Numbers.h"
#include "core/app/Utilities.h"
#include "core/explorer/ExplorerFiles.h"
#include "core/explorer/FileClassification.h"
#include "core/explorer/SavedGame.h"
#include "core/explorer/TextContent.h"
#include "core/explorer/WaveSound.h"
#include "core/gamedata/BinaryFile.h"
#include "gui/app/FileNames.h"
#include "gui/app/App.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/PlainMessage.h"
#include "gui/app/QtText.h"
#include "gui/app/ReportError.h"
#include "gui/app/Twips.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/SoundPlayer.h"
#include "gui/head/HeadMsg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

namespace ex = core::explorer;

namespace {

// Layout in twips, as the settings keep the window's size. The window's size in twips
// counts its frame: a small title bar and thin borders.
constexpr int FrameHeightTwips = 375;
// Added to the client width, once converted to twips, to give the window width the settings keep.
// FrameHeightTwips does the same for the height.
constexpr int FrameWidthTwips = 120;
// The top row's left margin, in twips; it is converted with toPixels.
constexpr int LeftTwips = 120;
// These four values are pixels and go into setGeometry as they stand.
constexpr int ButtonSize = 26;
constexpr int ButtonGap = 2;
constexpr int TopRowY = 7;
constexpr int StatusHeight = 18;

// The context passed to Guarded for listing the directory and for reading a picked file.
const QString ReadingContext = QStringLiteral("<Reading a patch-related file>");

using ui::PathBytes;
using ui::QtPath;
using ui::fromStd;

// The plain message box wants line feeds where the program's texts have carriage returns.
QString boxText(const std::string& text) { return fromStd(text).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

void report(const core::RunTimeError& e, const QString& context) {
    ui::ReportError(e.number(), QString::fromLocal8Bit(e.what()), context);
}

// The explorer's place and size are never negative in the settings file.
std::int16_t clampToInt16(int value) { return std::max<std::int16_t>(0, core::ClampToInt16(value)); }

// A sample cut off at its end may end inside a UTF-8 sequence: leave that piece out.
QByteArray withoutCutSequence(QByteArray bytes) {
    // Walks back over at most three continuation bytes (10xxxxxx) to a lead byte (11xxxxxx) and
    // cuts the array there. Example: bytes ending in "a", E2, 82 stop at E2 and lose both, leaving
    // "a". If the last byte is below 0x80, the array is returned unchanged.
    int i = static_cast<int>(bytes.size()) - 1;
    int continuation = 0;
    while (i >= 0 && continuation < 3 && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) {
        --i;
        ++continuation;
    }
    if (i >= 0 && static_cast<unsigned char>(bytes[i]) >= 0xC0) bytes.truncate(i);
    return bytes;
}

bool isValidUtf8(const QByteArray& bytes) {
    // The whole array is decoded; only whether the decoder met an error matters.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

fPatchInfo::fPatchInfo(const ExplorerRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setObjectName(QStringLiteral("fPatchInfo"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    setSizeGripEnabled(true);
    setWindowTitle(QStringLiteral("Patch Information"));
    setModal(true);
    // ExplorerFile holds the requested file's name as bytes and is later matched against the
    // list's item data.
    ExplorerPatch = request.patch;
    ExplorerFile = PathBytes(request.file);
    // The sound player and the controls must exist before Form_Load, which fills and selects
    // through them.
    m_sound = new ui::SoundPlayer(this);
    buildControls();
    Form_Load();
}

fPatchInfo::~fPatchInfo() = default;

void fPatchInfo::buildControls() {
    // Every picture button gets a 20-pixel icon, a tooltip and keyboard focus.
    auto tool = [this](ui::ExplorerPicture picture, const char* name, const char* tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(ui::explorerIcon(picture));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(false);
        b->setToolTip(QString::fromLatin1(tip));
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    cboFile = new QComboBox(this);
    cboFile->setObjectName(QStringLiteral("cboFile"));
    cboFile->setToolTip(QStringLiteral("Available Files for This Patch"));
    cboFile->setMaxVisibleItems(20);
    btnNew = tool(ui::ExplorerPicture::New, "btnNew", "New Text File");
    btnSave = tool(ui::ExplorerPicture::Save, "btnSave", "Save");
    btnSaveAs = tool(ui::ExplorerPicture::SaveAs, "btnSaveAs", "Save As...");
    btnExtractFile = tool(ui::ExplorerPicture::Extract, "btnExtractFile", "Extract File from PAK");
    btnPlaySound = tool(ui::ExplorerPicture::PlaySound, "btnPlaySound", "Play Sound");
    btnUse = tool(ui::ExplorerPicture::Use, "btnUse", "Use This File");
    btnDelete = tool(ui::ExplorerPicture::Delete, "btnDelete", "Delete This File");
    // Its tooltip names the patch, so Form_Load sets it.
    btnExplore = tool(ui::ExplorerPicture::Explore, "btnExplore", "");
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setToolTip(QStringLiteral("Close This Window"));
    // Close is kept from becoming the dialog's default button, so Enter in the window does not
    // press it.
    btnClose->setAutoDefault(false);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lstPak = new QListWidget(this);
    lstPak->setObjectName(QStringLiteral("lstPak"));
    lstPak->setFont(fixed);
    lstPak->setUniformItemSizes(true);
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setFont(fixed);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    lblFileInfo = new QLabel(QStringLiteral("File Information"), this);
    lblFileInfo->setObjectName(QStringLiteral("lblFileInfo"));
    lblFileInfo->setTextFormat(Qt::PlainText);
    lblNoLuck = new QLabel(
        QStringLiteral("Sorry, I only work with text files and PAK files.  Thank you.  Drive Thru..."), this);
    lblNoLuck->setObjectName(QStringLiteral("lblNoLuck"));
    lblNoLuck->setTextFormat(Qt::PlainText);
    lblNoLuck->setWordWrap(true);
    lblNoLuck->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNoLuck->setTextInteractionFlags(Qt::TextSelectableByMouse);

    setTabOrder(cboFile, btnNew);
    QWidget* order[] = {btnNew, btnSave, btnSaveAs, btnExtractFile, btnPlaySound, btnUse,
                        btnDelete, btnExplore, btnClose, lstPak, txtInfo};
    // Chains each control to the next: cboFile, the eight picture buttons, Close, lstPak, then
    // txtInfo.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(cboFile, &QComboBox::currentIndexChanged, this, [this] { cboFile_Click(); });
    // Row -1 comes from clearing the list and is ignored.
    connect(lstPak, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstPak_Click();
    });
    connect(lstPak, &QListWidget::itemDoubleClicked, this, [this] { lstPak_DblClick(); });
    connect(txtInfo, &QPlainTextEdit::textChanged, this, &fPatchInfo::txtInfo_Change);
    connect(btnNew, &QToolButton::clicked, this, &fPatchInfo::btnNew_Click);
    connect(btnSave, &QToolButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnSaveAs, &QToolButton::clicked, this, [this] { btnSaveAs_Click(); });
    connect(btnExtractFile, &QToolButton::clicked, this, &fPatchInfo::btnExtractFile_Click);
    connect(btnPlaySound, &QToolButton::clicked, this, &fPatchInfo::btnPlaySound_Click);
    connect(btnUse, &QToolButton::clicked, this, &fPatchInfo::btnUse_Click);
    connect(btnDelete, &QToolButton::clicked, this, &fPatchInfo::btnDelete_Click);
    connect(btnExplore, &QToolButton::clicked, this, &fPatchInfo::btnExplore_Click);
    connect(btnClose, &QPushButton::clicked, this, &fPatchInfo::btnClose_Click);
}

// --- window ---

void fPatchInfo::Form_Load() {
    const auto& s = ui::App::instance().settings;
    // The stored size counts the frame, so the frame is taken off before conversion. The client
    // area is at least 420 by 220 pixels. Example: an ExplorerWidth of 6000 twips asks for
    // toPixels(5880).
    const int width = std::max(ui::toPixels(s.ExplorerWidth - FrameWidthTwips), 420);
    const int height = std::max(ui::toPixels(s.ExplorerHeight - FrameHeightTwips), 220);
    setMinimumSize(420, 160);
    resize(width, height);
    move(ui::toPixels(s.ExplorerLeft), ui::toPixels(s.ExplorerTop));
    // Fills the list and selects the requested file before the window is shown.
    UpdatePatchExplorer();
    btnExplore->setToolTip(QStringLiteral("Browse ") + ExplorerPatch + QStringLiteral(" directory with the file manager"));
    m_loaded = true;
}

void fPatchInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Resize();
}

void fPatchInfo::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void fPatchInfo::Form_Resize() {
    // The top row: the file list, the picture buttons, then Close at the right edge.
    const int left = ui::toPixels(LeftTwips);
    // The Close button is at least 64 pixels wide.
    const int closeWidth = std::max(btnClose->sizeHint().width(), 64);
    QToolButton* const buttons[] = {btnNew, btnSave, btnSaveAs, btnExtractFile, btnPlaySound, btnUse, btnDelete, btnExplore};
    const int buttonsWidth = static_cast<int>(std::size(buttons)) * (ButtonSize + ButtonGap);
    // The width left for the file list after both margins, the eight buttons at 28 pixels each
    // (224 in all) and Close. It is never under 80. Example: a 600-pixel client with an 8-pixel
    // margin and a 64-pixel Close gives 600 - 16 - 224 - 64 - 4 - 4 = 288.
    const int comboWidth = std::max(width() - 2 * left - buttonsWidth - closeWidth - 2 * ButtonGap - 4, 80);
    cboFile->setGeometry(left, TopRowY + 1, comboWidth, ButtonSize - 2);
    int x = left + comboWidth + 4;
    for (QToolButton* b : buttons) {
        b->setGeometry(x, TopRowY, ButtonSize, ButtonSize);
        x += ButtonSize + ButtonGap;
    }
    // Close is right-aligned, but never placed over the last picture button.
    btnClose->setGeometry(std::max(x + ButtonGap, width() - left - closeWidth), TopRowY, closeWidth, ButtonSize);

    // Converts back to the settings' window size, frame included, so the twip thresholds below
    // compare with the stored size.
    const int windowHeight = ui::toTwips(height()) + FrameHeightTwips;
    const int windowWidth = ui::toTwips(width()) + FrameWidthTwips;
    // Below 1700 twips, the controls keep their last heights. At 1700 and above, the list and the
    // text start 600 twips down and are windowHeight - 1400 high, and the status line sits 675
    // twips above the bottom. Example: 3000 gives a 1600-twip area with the status line at 2325.
    if (windowHeight >= 1700) {
        const QRect area(left, ui::toPixels(600), lstPak->width(), ui::toPixels(windowHeight - 1400));
        lstPak->setGeometry(area.x(), area.y(), lstPak->width(), area.height());
        txtInfo->setGeometry(area.x(), area.y(), txtInfo->width(), area.height());
        lblNoLuck->setGeometry(left, ui::toPixels(840), lblNoLuck->width(), std::max(area.height() - 16, 20));
        lblFileInfo->setGeometry(left, ui::toPixels(windowHeight - 675), lblFileInfo->width(), StatusHeight);
    }
    // Once the window is at least 400 twips wide, the four wide controls are made windowWidth -
    // 360 twips wide.
    if (windowWidth >= 400) {
        const int w = ui::toPixels(windowWidth - 360);
        for (QWidget* c : {static_cast<QWidget*>(lblNoLuck), static_cast<QWidget*>(lblFileInfo),
                           static_cast<QWidget*>(lstPak), static_cast<QWidget*>(txtInfo)}) {
            c->resize(w, c->height());
        }
    }
}

void fPatchInfo::reject() {
    // Escape and the title bar's close button take the one closing path, with its question.
    close();
}

void fPatchInfo::closeEvent(QCloseEvent* event) {
    // After Form_Unload, every close passes straight through.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The geometry is stored first, whatever the answer to the question below.
    auto& s = ui::App::instance().settings;
    // The geometry is stored in twips, with negative values stored as 0. The frame is added back
    // to the size, since Form_Load takes it off.
    const QRect frame = frameGeometry();
    s.ExplorerTop = clampToInt16(ui::toTwips(frame.top()));
    s.ExplorerLeft = clampToInt16(ui::toTwips(frame.left()));
    s.ExplorerWidth = clampToInt16(ui::toTwips(width()) + FrameWidthTwips);
    s.ExplorerHeight = clampToInt16(ui::toTwips(height()) + FrameHeightTwips);
    // Cancel, or a save that fails or is cancelled, keeps the window open.
    if (FileModified && !askToSave()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    // The dialog always ends with Rejected, whatever was done in it.
    QDialog::done(QDialog::Rejected);
}

void fPatchInfo::Form_Unload() {
    // Clearing the edit flags keeps any later path from asking about the text again.
    FileModified = false;
    IsNewFile = false;
    m_unloaded = true;
    m_sound->stop();
}

void fPatchInfo::btnClose_Click() { close(); }

void fPatchInfo::btnExplore_Click() {
    // Opens the patch directory in the desktop's file manager.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QtPath(PatchPath)));
    cboFile->setFocus(Qt::OtherFocusReason);
}

// --- the file list and the selection ---

void fPatchInfo::UpdatePatchExplorer() {
    setWindowTitle(QStringLiteral("Patch Explorer [") + ExplorerPatch + QStringLiteral("]"));
    // The patch directory, as bytes; every file path in this class is built on it.
    PatchPath = core::joinPath(PathBytes(m_request.quakeDir), PathBytes(ExplorerPatch));
    FillFileList();
    const int found = findFile(ExplorerFile);
    if (cboFile->count() > 0) {
        // FillFileList left the index at -1 with signals blocked, so this call always changes the
        // index and runs cboFile_Click to load the file. The requested file is chosen if found,
        // otherwise the first one.
        cboFile->setCurrentIndex(found >= 0 ? found : 0);
    } else {
        // Nothing to select (the directory emptied since the window was asked for).
        CurrentFile.clear();
        SetViewMode(ex::ViewMode::Unknown);
        lblNoLuck->clear();
        lblFileInfo->clear();
    }
    // A request for a new file opens an empty text once the list has been filled.
    if (ExplorerFile == ex::NewFileRequest) btnNew_Click();
}

void fPatchInfo::FillFileList() {
    core::StringList files;
    // A listing that fails is reported and leaves the list empty.
    ui::Guarded(ReadingContext, [&] { files = core::listFiles(PatchPath, "*"); });
    QStringList names;
    names.reserve(static_cast<qsizetype>(files.size()));
    for (const std::string& f : files) names.append(QtPath(f));
    const QSignalBlocker quiet(cboFile);
    cboFile->clear();
    cboFile->addItems(names);
    for (int i = 0; i < cboFile->count(); ++i) {
        // Each item keeps its name's bytes as data, because the shown text is converted for
        // display. Lookups use the data.
        cboFile->setItemData(i, QByteArray::fromStdString(files[static_cast<std::size_t>(i)]));
    }
    // The list is left with no selection, quietly; the caller picks the file.
    cboFile->setCurrentIndex(-1);
}

int fPatchInfo::findFile(const std::string& name) const {
    for (int i = 0; i < cboFile->count(); ++i) {
        // Names are compared ignoring ASCII case, and the first match wins. The result is -1 when
        // nothing matches.
        if (core::EqualsIgnoreAsciiCase(cboFile->itemData(i).toByteArray().toStdString(), name)) return i;
    }
    return -1;
}

std::string fPatchInfo::selectedName() const {
    const int i = cboFile->currentIndex();
    return i < 0 ? std::string() : cboFile->itemData(i).toByteArray().toStdString();
}

std::string fPatchInfo::currentPath() const {
    // A file saved outside the patch directory is addressed by its own path. Otherwise the current
    // name is joined to PatchPath.
    return m_outsidePath.empty() ? core::joinPath(PatchPath, CurrentFile) : m_outsidePath;
}

void fPatchInfo::selectIndexQuietly(int index) {
    // While Switching is set, cboFile_Click returns at once, so the selection changes without
    // loading or asking.
    Switching = true;
    cboFile->setCurrentIndex(index);
    Switching = false;
}

bool fPatchInfo::askToSave() {
    // Yes saves and returns whether that worked. No drops the edits and goes on. Cancel stops.
    const auto answer = ui::PlainMessage(this, QMessageBox::Question, boxText(ex::SaveChangesQuestion(CurrentFile)),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Yes) return btnSave_Click();
    return true;
}

void fPatchInfo::cboFile_Click() {
    // A change made through selectIndexQuietly loads nothing.
    if (Switching) return;
    if (FileModified) {
        // The pick is remembered, because saving a new text refills the list and moves the index.
        const std::string picked = selectedName();
        const bool nothingPicked = cboFile->currentIndex() < 0;
        if (!askToSave()) {
            // On a cancel, the selection goes back to the file being edited, or to no selection
            // for an unsaved new text.
            selectIndexQuietly(IsNewFile ? -1 : findFile(CurrentFile));
            txtInfo->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Saving a new text fills the list again: the pick is made again in the new list.
        if (selectedName() != picked) selectIndexQuietly(nothingPicked ? -1 : findFile(picked));
    }
    const std::string name = selectedName();
    // With no pick there is nothing to load.
    if (cboFile->currentIndex() < 0) return;
    const std::string path = core::joinPath(PatchPath, name);
    // Everything that reads the file runs inside Guarded, so a read error leaves the explorer's
    // state as it was.
    const bool ok = ui::Guarded(ReadingContext, [&] {
        core::gamedata::BinaryFile file(path);
        const std::string extension = ex::FileExtension(name);
        // A PAK shows its directory. Any other file is judged by its first bytes and its
        // extension.
        if (core::gamedata::IsPakFile(file)) {
            core::gamedata::PakDirectory dir = core::gamedata::ReadPakDirectory(file, "");
            // CurrentFile is set before showArchive, because selecting the first row there shows
            // this name in the status line.
            CurrentFile = name;
            showArchive(std::move(dir));
        } else {
            // A negative size counts as empty. At most TextSampleSize bytes are read, and fewer if
            // the read comes up short.
            const std::size_t fileSize = static_cast<std::size_t>(std::max<std::int64_t>(file.size(), 0));
            std::string sample(std::min(fileSize, ex::TextSampleSize), '\0');
            sample.resize(file.readUpTo(0, sample.data(), sample.size()));
            const std::int16_t mode = ex::ModeOfFile(sample, extension);
            CurrentFile = name;
            m_outsidePath.clear();
            FileType = fromStd(ex::FileTypeCaption(extension));
            if (mode == ex::ViewMode::Text) {
                // When the file is longer than the sample, the editor holds only the sample.
                const bool cut = fileSize > sample.size();
                QByteArray bytes = QByteArray::fromStdString(ex::TextForEditor(sample));
                if (cut) bytes = withoutCutSequence(bytes);
                // Text that is not valid UTF-8 is shown as Latin-1 and saved back as Latin-1.
                m_textLatin1 = !isValidUtf8(bytes);
                // The file's line end is kept so that a save writes the same line end back.
                m_lineEnd = std::string(ex::DetectLineEnd(sample));
                const QSignalBlocker quiet(txtInfo);
                txtInfo->setPlainText(m_textLatin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes));
                // Only the start of a long file is shown: saving it would cut the file off.
                txtInfo->setReadOnly(cut);
            }
            SetViewMode(mode);
        }
        FileType = fromStd(ex::FileTypeCaption(extension));
    });
    if (!ok) {
        // The state stays as it was, and so does the selection.
        selectIndexQuietly(IsNewFile ? -1 : findFile(CurrentFile));
        return;
    }
    btnDelete->setToolTip(QStringLiteral("Delete ") + QtPath(CurrentFile));
    // A freshly loaded file has no edits, and the status line reflects that.
    FileModified = false;
    IsNewFile = false;
    UpdateStatusBar();
}

void fPatchInfo::showArchive(core::gamedata::PakDirectory dir) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(dir.Entries.size()));
    for (const core::gamedata::PakEntry& e : dir.Entries) {
        // Entry names are read as UTF-8.
        names.append(QString::fromUtf8(e.Name.data(), static_cast<qsizetype>(e.Name.size())));
    }
    m_outsidePath.clear();
    // PakDir must hold the new entries before a row is selected, because row numbers index
    // PakDir.Entries.
    PakDir = std::move(dir);
    {
        const QSignalBlocker quiet(lstPak);
        lstPak->clear();
        lstPak->addItems(names);
    }
    btnExtractFile->setToolTip(QStringLiteral("Extract File from PAK"));
    // This is not blocked, so selecting row 0 runs lstPak_Click for the first entry.
    if (lstPak->count() > 0) lstPak->setCurrentRow(0);
    SetViewMode(ex::ViewMode::Pak);
}

void fPatchInfo::SetViewMode(std::int16_t mode) {
    const QString file = QtPath(CurrentFile);
    // A saved game shows its summary. Modes from Unknown upward show their own caption. Any other
    // mode leaves the label's text alone.
    if (mode == ex::ViewMode::SavedGame) {
        lblNoLuck->setText(SavedGameInfo(currentPath()));
    } else if (mode >= ex::ViewMode::Unknown) {
        lblNoLuck->setText(fromStd(ex::NoLuckCaption(mode)));
    }
    lblNoLuck->setAlignment((ex::NoLuckCentred(mode) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    const std::string useTip = ex::UseTooltip(mode, PathBytes(file));
    // An empty tooltip keeps the one set before.
    if (!useTip.empty()) btnUse->setToolTip(fromStd(useTip));

    // The mode alone decides which views show and which buttons work. Extract goes with the PAK
    // list; Save and Save As go with the editor.
    const ex::ModeControls c = ex::ControlsOfMode(mode);
    lstPak->setVisible(c.lstPak);
    btnExtractFile->setEnabled(c.lstPak);
    txtInfo->setVisible(c.txtInfo);
    btnSave->setEnabled(c.txtInfo);
    btnSaveAs->setEnabled(c.txtInfo);
    lblNoLuck->setVisible(c.lblNoLuck);
    btnUse->setEnabled(c.btnUse);
    btnPlaySound->setEnabled(c.btnPlaySound);
    // The mode is kept for btnUse_Click, btnPlaySound_Click and btnDelete_Click, which branch on
    // it.
    ViewMode = mode;
    Form_Resize();
}

QString fPatchInfo::SavedGameInfo(const std::string& path) {
    // Read errors are reported through the callback, under the context it supplies.
    const std::string summary = ex::SavedGameInfo(path, [](const core::RunTimeError& e, const std::string& context) {
        report(e, fromStd(context));
    });
    // The summary's lines are joined by carriage returns; the label breaks at line feeds.
    return QString::fromUtf8(summary).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void fPatchInfo::UpdateStatusBar() {
    // The size stays 0 when no file is current, when the size cannot be found, or when reading it
    // fails and is reported.
    std::int64_t size = 0;
    if (!CurrentFile.empty()) {
        try {
            size = ex::FileSizeOf(currentPath()).value_or(0);
        } catch (const core::RunTimeError& e) {
            report(e, QStringLiteral("<Updating File Information - Special Case>"));
        }
    }
    StatusText = QtPath(CurrentFile) + QStringLiteral(" (") + FileType + QStringLiteral(", ") +
                 fromStd(ex::FileSizeText(size)) + QStringLiteral(")");
    // The status line adds a note about unsaved edits after the file's details.
    lblFileInfo->setText(QStringLiteral(" ") + StatusText + (FileModified ? QStringLiteral("  - File Modified") : QString()));
}

void fPatchInfo::txtInfo_Change() {
    // Loads fill txtInfo with its signals blocked, so only typing marks the file as modified.
    FileModified = true;
    UpdateStatusBar();
}

// --- archive entries ---

const core::gamedata::PakEntry* fPatchInfo::selectedEntry() const {
    const int row = lstPak->currentRow();
    // A row of -1, or a row beyond the entries, gives no entry.
    if (row < 0 || static_cast<std::size_t>(row) >= PakDir.Entries.size()) return nullptr;
    return &PakDir.Entries[static_cast<std::size_t>(row)];
}

void fPatchInfo::lstPak_Click() {
    const core::gamedata::PakEntry* e = selectedEntry();
    if (e == nullptr) return;
    // The tooltip and the status line name the archive and the entry; the status line also gives
    // the entry's length.
    btnExtractFile->setToolTip(fromStd(ex::ExtractTooltip(QtPath(CurrentFile).toStdString(), e->Name)));
    lblFileInfo->setText(fromStd(ex::EntryStatusLine(QtPath(CurrentFile).toStdString(), e->Name, e->Length)));
}

void fPatchInfo::lstPak_DblClick() {
    const core::gamedata::PakEntry* e = selectedEntry();
    if (e == nullptr) return;
    // The entry's name decides what happens: a name that plays on double click is played, and
    // anything else is extracted.
    if (ex::EntryPlaysOnDoubleClick(e->Name)) btnPlaySound_Click();
    else btnExtractFile_Click();
}

void fPatchInfo::btnExtractFile_Click() {
    const core::gamedata::PakEntry* e = selectedEntry();
    if (e == nullptr) return;
    // A copy, so the entry stays valid whatever happens to PakDir.
    const core::gamedata::PakEntry entry = *e;
    const std::string shortName = ex::EntryShortName(entry.Name);
    QString chosen;
    const bool asked = ui::Guarded(QStringLiteral("<Extracting File from PAK - SPECIAL CASE>"), [&] {
        // "*" here: a "*.*" pattern would hide every file without a dot.
        chosen = ui::SaveFileDialog(this, QStringLiteral("Save File As..."), QtPath(PatchPath),
                                    QString::fromUtf8(shortName), QStringLiteral("All Files (*)"),
                                    QString::fromUtf8(ex::EntryDefaultExtension(entry.Name)));
        if (chosen.isEmpty()) return;
        const std::optional<std::int64_t> size = ex::FileSizeOf(PathBytes(chosen));
        // Only an existing file with bytes in it needs a Yes. A missing or empty file is written
        // over without asking, since the dialog itself does not ask.
        if (size.value_or(0) != 0) {
            const auto answer =
                ui::PlainMessage(this, QMessageBox::Question,
                                 boxText(ex::OverwriteQuestion(PathBytes(QFileInfo(chosen).fileName()))),
                                 QMessageBox::Yes | QMessageBox::No);
            // Any answer other than Yes cancels the extraction, with no second dialog.
            if (answer != QMessageBox::Yes) chosen.clear();
        }
    });
    if (!asked || chosen.isEmpty()) return;
    const bool written = ui::Guarded(QStringLiteral("<Trying to Extract a File from a PAK File>"), [&] {
        // The entry is read from the archive in the patch directory that CurrentFile names.
        const std::string bytes = ex::ReadPakEntry(core::joinPath(PatchPath, CurrentFile), entry);
        ex::WriteWholeFile(PathBytes(chosen), bytes);
    });
    if (!written) return;
    // The list is read again, since the new file may be in it, and the archive is chosen again.
    ExplorerFile = CurrentFile;
    UpdatePatchExplorer();
}

// --- file actions ---

void fPatchInfo::btnNew_Click() {
    if (FileModified && !askToSave()) return;
    // The flag is cleared first, so that the deselection below, which runs cboFile_Click, neither
    // asks nor loads.
    FileModified = false;
    IsNewFile = true;
    cboFile->setCurrentIndex(-1);
    SetViewMode(ex::ViewMode::Text);
    {
        const QSignalBlocker quiet(txtInfo);
        txtInfo->clear();
        txtInfo->setReadOnly(false);
    }
    // A new text is UTF-8 with CRLF line ends.
    m_lineEnd = "\r\n";
    m_textLatin1 = false;
    m_outsidePath.clear();
    // A new file opened by the request leaves the focus where it is.
    if (ExplorerFile != ex::NewFileRequest) txtInfo->setFocus(Qt::OtherFocusReason);
    CurrentFile = ex::UntitledName;
    FileType = QStringLiteral("New Text File");
    StatusText = QStringLiteral("untitled (New Text File)");
    lblFileInfo->setText(StatusText);
    btnDelete->setToolTip(QStringLiteral("Delete ") + QtPath(CurrentFile));
    // Set last, so that even an empty new text counts as unsaved.
    FileModified = true;
}

bool fPatchInfo::writeEditorText(const std::string& path) {
    const QString text = txtInfo->toPlainText();
    // The text is written back in the encoding and with the line ends it was read with.
    const QByteArray encoded = m_textLatin1 ? text.toLatin1() : text.toUtf8();
    const std::string bytes = ex::TextForFile(encoded.toStdString(), m_lineEnd);
    return ui::Guarded(QStringLiteral("<Saving File>"), [&] { ex::WriteWholeFile(path, bytes); });
}

bool fPatchInfo::btnSave_Click() {
    // A new text has no file yet, so it goes through Save As.
    if (IsNewFile) return btnSaveAs_Click();
    bool saved = true;
    // An unchanged text has nothing to write, and that counts as saved.
    if (FileModified) {
        saved = writeEditorText(currentPath());
        if (saved) {
            // Removes the "File Modified" note from the status line.
            lblFileInfo->setText(StatusText);
            FileModified = false;
        }
    }
    txtInfo->setFocus(Qt::OtherFocusReason);
    return saved;
}

bool fPatchInfo::btnSaveAs_Click() {
    QString chosen;
    // The dialog comes back when the user declines to overwrite. A cancel, or an error inside
    // Guarded, ends with false and changes nothing.
    for (;;) {
        bool again = false;
        const bool asked = ui::Guarded(QStringLiteral("<Saving As... - SPECIAL CASE>"), [&] {
            chosen = ui::SaveFileDialog(this, QStringLiteral("Save File As..."), QtPath(PatchPath),
                                        QtPath(CurrentFile), QStringLiteral("All Files (*)"), QString());
            if (chosen.isEmpty()) return;
            if (ex::FileSizeOf(PathBytes(chosen)).value_or(0) != 0) {
                const auto answer =
                    ui::PlainMessage(this, QMessageBox::Question,
                                     boxText(ex::OverwriteQuestion(PathBytes(QFileInfo(chosen).fileName()))),
                                     QMessageBox::Yes | QMessageBox::No);
                again = answer != QMessageBox::Yes;
            }
        });
        if (!asked) return false;
        if (chosen.isEmpty()) {
            txtInfo->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (!again) break;
    }
    const std::string path = PathBytes(chosen);
    bool ok = false;
    {
        // Writing may fail: until it has worked, nothing of the explorer changes.
        const QString text = txtInfo->toPlainText();
        // Uses the same encoding and line ends as writeEditorText.
        const QByteArray encoded = m_textLatin1 ? text.toLatin1() : text.toUtf8();
        const std::string bytes = ex::TextForFile(encoded.toStdString(), m_lineEnd);
        ok = ui::Guarded(QStringLiteral("<Saving As...>"), [&] { ex::WriteWholeFile(path, bytes); });
    }
    if (!ok) return false;
    FileModified = false;
    IsNewFile = false;
    txtInfo->setFocus(Qt::OtherFocusReason);
    // The list is read again and left with no selection, since the saved file may be new to it.
    FillFileList();
    const QFileInfo info(chosen);
    CurrentFile = PathBytes(info.fileName());
    // The paths are compared as directories, so the saved file's own folder decides whether it
    // belongs to the patch.
    const bool inPatch = QDir(info.absolutePath()) == QDir(QtPath(PatchPath));
    if (inPatch) {
        m_outsidePath.clear();
        // Selecting the file runs cboFile_Click, which loads the saved file back, now unmodified.
        cboFile->setCurrentIndex(findFile(CurrentFile));
    } else {
        // Saved elsewhere: the editor now stands for that file, which the list does not hold.
        m_outsidePath = path;
        // The file type is set here, because no load runs for a file outside the list.
        FileType = fromStd(ex::FileTypeCaption(ex::FileExtension(CurrentFile)));
    }
    UpdateStatusBar();
    return true;
}

void fPatchInfo::btnPlaySound_Click() {
    // In a PAK, the selected entry is played, read from the archive. Otherwise the current file is
    // played.
    if (ViewMode == ex::ViewMode::Pak) {
        const core::gamedata::PakEntry* e = selectedEntry();
        if (e != nullptr) {
            const core::gamedata::PakEntry entry = *e;
            ui::Guarded(QStringLiteral("<Playing Sound>"), [&] {
                const std::string bytes = ex::ReadPakEntry(core::joinPath(PatchPath, CurrentFile), entry);
                m_sound->play(QByteArray::fromStdString(bytes));
            });
        }
        lstPak->setFocus(Qt::OtherFocusReason);
        return;
    }
    ui::Guarded(QStringLiteral("<Playing Sound>"), [&] {
        // At most MaxSoundBytes are read. When ReadSmallFile returns nothing, an empty array is
        // passed to the player.
        const std::optional<std::string> bytes = ex::ReadSmallFile(currentPath(), ex::MaxSoundBytes);
        m_sound->play(bytes ? QByteArray::fromStdString(*bytes) : QByteArray());
    });
    cboFile->setFocus(Qt::OtherFocusReason);
}

void fPatchInfo::btnUse_Click() {
    const QString file = QtPath(CurrentFile);
    // m_request is updated with each change, so a second Use or a later delete sees it.
    if (ViewMode == ex::ViewMode::Text) {
        core::StringList configs;
        for (const QString& c : m_request.configFiles) configs.push_back(PathBytes(c));
        // A config file already listed, in any ASCII case, is not added a second time.
        if (ex::FindFileIgnoringCase(configs, CurrentFile) < 0) {
            m_request.configFiles.append(file);
            emit configFileAdded(file);
        }
    } else if (ViewMode == ex::ViewMode::SavedGame) {
        m_request.savedGame = QtPath(ex::NameBeforeFirstDot(CurrentFile));
        // The numbers 1 and 2 sent with fileOptionChosen tell a saved game from a demo.
        emit fileOptionChosen(1, file);
    } else if (ViewMode == ex::ViewMode::Demo) {
        m_request.playDemo = QtPath(ex::NameBeforeFirstDot(CurrentFile));
        emit fileOptionChosen(2, file);
    }
    cboFile->setFocus(Qt::OtherFocusReason);
}

void fPatchInfo::btnDelete_Click() {
    // An unsaved new text has no file to delete.
    if (IsNewFile) {
        ui::HeadMsg(QString::fromLatin1(ex::DeleteNewFileRefusal), 4, QString::fromLatin1(ex::RefusalScript));
        txtInfo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (CurrentFile.empty()) return;
    // The game's own archives are refused only inside the patch directory; a file saved elsewhere
    // is not checked.
    if (m_outsidePath.empty() && ex::IsProtectedGameArchive(PathBytes(ExplorerPatch), CurrentFile)) {
        ui::HeadMsg(QString::fromLatin1(ex::DeleteGameArchiveRefusal), 4, QString::fromLatin1(ex::RefusalScript));
        cboFile->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::string path = currentPath();
    // The question names the directory the file is in.
    const std::string shownDir = m_outsidePath.empty() ? PatchPath : PathBytes(QFileInfo(QtPath(path)).absolutePath());
    const auto answer = ui::PlainMessage(this, QMessageBox::NoIcon,
                                         QtPath(ex::DeleteQuestion(shownDir, CurrentFile)).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                                         QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        cboFile->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The file goes first: when it cannot be removed, the QuakeSet keeps what it had.
    if (!ui::Guarded(QStringLiteral("<Deleting File>"), [&] { ex::RemoveFile(path); })) return;
    const QString file = QtPath(CurrentFile);
    if (ViewMode == ex::ViewMode::Text) {
        // When several entries match in ASCII case, the last one is removed and its index is sent.
        int last = -1;
        for (int i = 0; i < m_request.configFiles.size(); ++i) {
            if (core::EqualsIgnoreAsciiCase(PathBytes(m_request.configFiles[i]), CurrentFile)) last = i;
        }
        if (last >= 0) {
            m_request.configFiles.removeAt(last);
            emit configFileRemoved(last);
        }
    } else if (ViewMode == ex::ViewMode::SavedGame) {
        // The saved-game or demo option is cleared only when DeleteDetachesBox reports that the
        // deleted file is the one the option names.
        if (ex::DeleteDetachesBox(CurrentFile, PathBytes(m_request.savedGame))) {
            m_request.savedGame.clear();
            emit savedGameCleared();
        }
    } else if (ViewMode == ex::ViewMode::Demo) {
        if (ex::DeleteDetachesBox(CurrentFile, PathBytes(m_request.playDemo))) {
            m_request.playDemo.clear();
            emit playDemoCleared();
        }
    }
    // After the deletion, the list is read again and the first file loaded. When no file is left,
    // everything is cleared.
    FileModified = false;
    m_outsidePath.clear();
    FillFileList();
    if (cboFile->count() > 0) {
        cboFile->setCurrentIndex(0);
    } else {
        CurrentFile.clear();
        SetViewMode(ex::ViewMode::Unknown);
        lblNoLuck->clear();
        lblFileInfo->clear();
    }
    cboFile->setFocus(Qt::OtherFocusReason);
}
