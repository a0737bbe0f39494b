#include "gui/launch/OptionPanels.h"

#include "core/launch/FileOptions.h"
#include "core/launch/OptionEncoding.h"
#include "gui/app/App.h"
#include "gui/app/Hints.h"
#include "gui/app/fMain.h"
#include "gui/launch/ColorSwatch.h"
#include "gui/launch/Int16Validator.h"
#include "gui/launch/PlayerColors.h"
#include "gui/launch/fQColors.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

using core::settings::QuakeSet;
namespace launch = core::launch;

constexpr int NumberBoxWidth = 64;
constexpr int SwatchWidth = 36;
constexpr int SwatchHeight = 18;

constexpr std::array<const char*, 7> ResolutionCaptions = {"400x300",  "512x384",  "640x480",  "800x600",
                                                           "1024x768", "1152x864", "1280x1024"};
constexpr std::array<const char*, 3> DepthCaptions = {"16", "24", "32"};
constexpr std::array<const char*, 3> MemoryCaptions = {"Shared", "Locked", "Lock/Unlock"};
constexpr std::array<const char*, 3> ServerCaptions = {"No Server", "Listen Server", "Dedicated Server"};

template <typename T>
T* named(T* object, const QString& name) {
    object->setObjectName(name);
    return object;
}

QString indexed(const char* name, std::size_t index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

std::int16_t value(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

std::string text(const QLineEdit* box) { return box->text().toStdString(); }

QCheckBox* checkBox(QWidget* parent, const char* caption, const QString& name) {
    return named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

QLineEdit* lineEdit(QWidget* parent, const QString& name) { return named(new QLineEdit(parent), name); }

QLineEdit* numberBox(QWidget* parent, const QString& name, bool int16Field) {
    QLineEdit* box = lineEdit(parent, name);
    box->setFixedWidth(NumberBoxWidth);
    if (int16Field) box->setValidator(new Int16Validator(box));
    return box;
}

// Every row as high as a text box, so rows of plain check boxes keep the rhythm of the
// rows that hold a value.
QGridLayout* panelGrid(QGroupBox* frame, int rows) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const int rowHeight = QLineEdit().sizeHint().height();
    for (int row = 0; row < rows; ++row) grid->setRowMinimumHeight(row, rowHeight);
    return grid;
}

// A check box that switches a value whose text box follows it on the same row.
QHBoxLayout* valueRow(QCheckBox* box, QWidget* value, int labelWidth) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    box->setMinimumWidth(labelWidth);
    row->addWidget(box);
    row->addWidget(value);
    row->addStretch(1);
    return row;
}

int captionWidth(const QWidget* reference, std::initializer_list<const char*> captions) {
    int width = 0;
    for (const char* c : captions) width = std::max(width, reference->fontMetrics().horizontalAdvance(QString::fromLatin1(c)));
    return width + 28; // the check box indicator and its gap
}

} // namespace

OptionPanels::OptionPanels(fMain& main) : QObject(&main), m_main(main) {
    setObjectName(QStringLiteral("OptionPanels"));
    buildGeneral(main.frmOptions[0]);
    buildDeathmatch(main.frmOptions[1]);
    buildNetwork(main.frmOptions[2]);
    buildFiles(main.frmOptions[3]);
    buildAdditional(main.frmOptions[4]);
    buildConfigFiles(main.frmOptions[5]);
    buildMultiplayer(main.frmOptions[6]);
    buildGL(main.frmOptions[7]);
    connectHandlers();
    connectFileHandlers();
    setHints();
}

// ---------------------------------------------------------------------------------------
// Construction

void OptionPanels::buildGeneral(QGroupBox* frame) {
    QGridLayout* grid = panelGrid(frame, 6);
    const int labelWidth = captionWidth(frame, {"Winmem:", "Skill:"});

    chkMlook = checkBox(frame, "Mouse Look", QStringLiteral("chkMlook"));
    grid->addWidget(chkMlook, 0, 0);

    chkPlusOp[0] = checkBox(frame, "Skill:", indexed("chkPlusOp", 0));
    txtPlusOp[0] = numberBox(frame, indexed("txtPlusOp", 0), false);
    grid->addLayout(valueRow(chkPlusOp[0], txtPlusOp[0], labelWidth), 1, 0);

    chkOpsX[0] = checkBox(frame, "Winmem:", indexed("chkOpsX", 0));
    txtOps[0] = numberBox(frame, indexed("txtOps", 0), true);
    btnMenu[1] = named(new QPushButton(QStringLiteral("Winmem Options"), frame), indexed("btnMenu", 1));
    btnMenu[1]->setMinimumWidth(btnMenu[1]->fontMetrics().horizontalAdvance(QStringLiteral("Lock/Unlock ->")) + 24);
    QHBoxLayout* winmem = valueRow(chkOpsX[0], txtOps[0], labelWidth);
    winmem->insertWidget(2, btnMenu[1]);
    grid->addLayout(winmem, 2, 0);

    constexpr std::array<const char*, 4> captions = {"Disable VESA Modes", "Disable Sound", "Disable Joystick",
                                                     "Disable CD Audio"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        chkOptions[i] = checkBox(frame, captions[i], indexed("chkOptions", i));
        grid->addWidget(chkOptions[i], static_cast<int>(i), 1);
    }

    auto* missionRow = new QHBoxLayout;
    missionRow->setSpacing(8);
    missionRow->addWidget(named(new QLabel(QStringLiteral("Mission Pack Support:"), frame), QStringLiteral("lblMissionPack")));
    m_main.cboMissionPack = named(new QComboBox(frame), QStringLiteral("cboMissionPack"));
    m_main.cboMissionPack->setMinimumContentsLength(22);
    missionRow->addWidget(m_main.cboMissionPack);
    missionRow->addStretch(1);
    grid->addLayout(missionRow, 5, 0, 1, 2);

    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    muBtnMenu[1] = named(new QMenu(QStringLiteral("Winmem Options"), frame), indexed("muBtnMenu", 1));
    for (std::size_t i = 0; i < muMemOps.size(); ++i) {
        muMemOps[i] = named(muBtnMenu[1]->addAction(QString::fromLatin1(MemoryCaptions[i])), indexed("muMemOps", i));
        muMemOps[i]->setCheckable(true);
    }
}

void OptionPanels::buildDeathmatch(QGroupBox* frame) {
    QGridLayout* grid = panelGrid(frame, 4);
    constexpr std::array<const char*, 4> captions = {"Deathmatch:", "Teamplay:", "Fraglimit:", "Timelimit:"};
    const int labelWidth = captionWidth(frame, {"Deathmatch:", "Teamplay:", "Fraglimit:", "Timelimit:"});
    for (std::size_t i = 1; i < chkPlusOp.size(); ++i) {
        chkPlusOp[i] = checkBox(frame, captions[i - 1], indexed("chkPlusOp", i));
        txtPlusOp[i] = numberBox(frame, indexed("txtPlusOp", i), false);
        grid->addLayout(valueRow(chkPlusOp[i], txtPlusOp[i], labelWidth), static_cast<int>(i) - 1, 0);
    }

    btnMenu[2] = named(new QPushButton(QStringLiteral("Server Options"), frame), indexed("btnMenu", 2));
    btnMenu[2]->setMinimumWidth(btnMenu[2]->fontMetrics().horizontalAdvance(QStringLiteral("Dedicated Server ->")) + 24);
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(btnMenu[2]);
    serverRow->addStretch(1);
    grid->addLayout(serverRow, 0, 1);

    chkMaxPlayers = checkBox(frame, "Max Players:", QStringLiteral("chkMaxPlayers"));
    txtMaxPlayers = numberBox(frame, QStringLiteral("txtMaxPlayers"), true);
    grid->addLayout(valueRow(chkMaxPlayers, txtMaxPlayers, captionWidth(frame, {"Max Players:"})), 1, 1);

    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    muBtnMenu[2] = named(new QMenu(QStringLiteral("Server Options"), frame), indexed("muBtnMenu", 2));
    for (std::size_t i = 0; i < muServerOps.size(); ++i) {
        muServerOps[i] =
            named(muBtnMenu[2]->addAction(QString::fromLatin1(ServerCaptions[i])), indexed("muServerOps", i));
        muServerOps[i]->setCheckable(true);
    }
}

void OptionPanels::buildNetwork(QGroupBox* frame) {
    QGridLayout* grid = panelGrid(frame, 4);
    constexpr std::array<const char*, 4> captions = {"Disable Network Support", "Disable TCP/IP", "Disable IPX",
                                                     "Disable Serial/Modem"};
    for (std::size_t i = 4; i < chkOptions.size(); ++i) {
        chkOptions[i] = checkBox(frame, captions[i - 4], indexed("chkOptions", i));
    }
    grid->addWidget(chkOptions[4], 0, 0, 1, 2);
    // The three protocols depend on the network switch: indent them under it.
    grid->setColumnMinimumWidth(0, 18);
    grid->addWidget(chkOptions[5], 1, 1);
    grid->addWidget(chkOptions[6], 2, 1);
    grid->addWidget(chkOptions[7], 3, 1);

    const int labelWidth = captionWidth(frame, {"TCP/IP Port:", "IPX Port:"});
    constexpr std::array<const char*, 3> portCaptions = {"", "TCP/IP Port:", "IPX Port:"};
    for (std::size_t i = 1; i < chkOpsX.size(); ++i) {
        chkOpsX[i] = checkBox(frame, portCaptions[i], indexed("chkOpsX", i));
        txtOps[i] = numberBox(frame, indexed("txtOps", i), true);
        txtOps[i]->setText(QStringLiteral("26000"));
        grid->addLayout(valueRow(chkOpsX[i], txtOps[i], labelWidth), static_cast<int>(i), 2);
    }
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

void OptionPanels::buildFiles(QGroupBox* frame) {
    QGridLayout* grid = panelGrid(frame, 4);
    constexpr std::array<const char*, 4> captions = {"No Saved Games/Demos", "Saved Game:", "Play Demo:",
                                                     "Record Demo:"};
    auto* group = new QButtonGroup(frame);
    for (std::size_t i = 0; i < opFiles.size(); ++i) {
        opFiles[i] = named(new QRadioButton(QString::fromLatin1(captions[i]), frame), indexed("opFiles", i));
        group->addButton(opFiles[i], static_cast<int>(i));
    }
    txtSavedGame = lineEdit(frame, QStringLiteral("txtSavedGame"));
    txtPlayDemo = lineEdit(frame, QStringLiteral("txtPlayDemo"));
    txtRecordDemo = lineEdit(frame, QStringLiteral("txtRecordDemo"));
    btnSelectSavedGame = named(new QPushButton(QStringLiteral("Select..."), frame), QStringLiteral("btnSelectSavedGame"));
    btnSavedGameInfo = named(new QPushButton(QStringLiteral("Info..."), frame), QStringLiteral("btnSavedGameInfo"));
    btnSelectDemo = named(new QPushButton(QStringLiteral("Select..."), frame), QStringLiteral("btnSelectDemo"));

    grid->addWidget(opFiles[0], 0, 0, 1, 4);
    grid->addWidget(opFiles[1], 1, 0);
    grid->addWidget(txtSavedGame, 1, 1);
    grid->addWidget(btnSelectSavedGame, 1, 2);
    grid->addWidget(btnSavedGameInfo, 1, 3);
    grid->addWidget(opFiles[2], 2, 0);
    grid->addWidget(txtPlayDemo, 2, 1);
    grid->addWidget(btnSelectDemo, 2, 2);
    grid->addWidget(opFiles[3], 3, 0);
    grid->addWidget(txtRecordDemo, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
}

void OptionPanels::buildAdditional(QGroupBox* frame) {
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(12, 10, 12, 10);
    box->setSpacing(4);
    txtAdditionalArgs = lineEdit(frame, QStringLiteral("txtAdditionalArgs"));
    txtAddCfg = named(new QPlainTextEdit(frame), QStringLiteral("txtAddCfg"));
    txtAddCfg->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAddCfg->setTabChangesFocus(true);
    auto* argsLabel = named(new QLabel(QStringLiteral("Command Line:"), frame), QStringLiteral("lblAdditionalArgs"));
    argsLabel->setBuddy(txtAdditionalArgs);
    auto* cfgLabel = named(new QLabel(QStringLiteral("Additional Commands:"), frame), QStringLiteral("lblAddCfg"));
    cfgLabel->setBuddy(txtAddCfg);
    box->addWidget(argsLabel);
    box->addWidget(txtAdditionalArgs);
    box->addSpacing(6);
    box->addWidget(cfgLabel);
    box->addWidget(txtAddCfg, 1);
}

void OptionPanels::buildConfigFiles(QGroupBox* frame) {
    QGridLayout* grid = panelGrid(frame, 0);
    auto* label = named(new QLabel(QStringLiteral("Files to Execute:"), frame), QStringLiteral("lblCfgFiles"));
    lstCfgFiles = named(new QListWidget(frame), QStringLiteral("lstCfgFiles"));
    label->setBuddy(lstCfgFiles);
    btnAddCfg = named(new QPushButton(QStringLiteral("Add..."), frame), QStringLiteral("btnAddCfg"));
    btnNewCfg = named(new QPushButton(QStringLiteral("New..."), frame), QStringLiteral("btnNewCfg"));
    btnEditCfg = named(new QPushButton(QStringLiteral("Edit..."), frame), QStringLiteral("btnEditCfg"));
    btnCopyCfg = named(new QPushButton(QStringLiteral("Copy..."), frame), QStringLiteral("btnCopyCfg"));
    btnRemoveCfg = named(new QPushButton(QStringLiteral("Remove"), frame), QStringLiteral("btnRemoveCfg"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(lstCfgFiles, 1, 0, 6, 1);
    int row = 1;
    for (QPushButton* b : {btnAddCfg, btnNewCfg, btnEditCfg, btnCopyCfg, btnRemoveCfg}) grid->addWidget(b, row++, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
}

void OptionPanels::buildMultiplayer(QGroupBox* frame) {
    QGridLayout* grid = panelGrid(frame, 3);
    chkServerName = checkBox(frame, "Specify Host Name:", QStringLiteral("chkServerName"));
    txtServerName = lineEdit(frame, QStringLiteral("txtServerName"));
    chkPlayerName = checkBox(frame, "Specify Player Name:", QStringLiteral("chkPlayerName"));
    txtPlayerName = lineEdit(frame, QStringLiteral("txtPlayerName"));
    chkPickColors = checkBox(frame, "Specify Player Colors:", QStringLiteral("chkPickColors"));
    grid->addWidget(chkServerName, 0, 0);
    grid->addWidget(txtServerName, 0, 1);
    grid->addWidget(chkPlayerName, 1, 0);
    grid->addWidget(txtPlayerName, 1, 1);
    grid->addWidget(chkPickColors, 2, 0);

    lblShirt = named(new QLabel(QStringLiteral("Shirt:"), frame), QStringLiteral("lblShirt"));
    lblPants = named(new QLabel(QStringLiteral("Pants:"), frame), QStringLiteral("lblPants"));
    lblShirtColor = named(new ColorSwatch(frame), QStringLiteral("lblShirtColor"));
    lblPantsColor = named(new ColorSwatch(frame), QStringLiteral("lblPantsColor"));
    lblShirtColorNum = named(new QLabel(QStringLiteral("0"), frame), QStringLiteral("lblShirtColorNum"));
    lblPantsColorNum = named(new QLabel(QStringLiteral("0"), frame), QStringLiteral("lblPantsColorNum"));
    const int numberWidth = frame->fontMetrics().horizontalAdvance(QStringLiteral("000"));
    auto* colors = new QHBoxLayout;
    colors->setSpacing(6);
    for (auto [label, swatch, number] : {std::tuple{lblShirt, lblShirtColor, lblShirtColorNum},
                                         std::tuple{lblPants, lblPantsColor, lblPantsColorNum}}) {
        swatch->setFixedSize(SwatchWidth, SwatchHeight);
        number->setMinimumWidth(numberWidth);
        colors->addWidget(label);
        colors->addWidget(swatch);
        colors->addWidget(number);
        colors->addSpacing(12);
    }
    colors->addStretch(1);
    grid->addLayout(colors, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
}

void OptionPanels::buildGL(QGroupBox* frame) {
    QGridLayout* grid = panelGrid(frame, 6);
    chkGLVideo = checkBox(frame, "Video", QStringLiteral("chkGLVideo"));
    txtGLWidth = numberBox(frame, QStringLiteral("txtGLWidth"), true);
    txtGLHeight = numberBox(frame, QStringLiteral("txtGLHeight"), true);
    txtGLbpp = numberBox(frame, QStringLiteral("txtGLbpp"), true);
    txtGLbpp->setFixedWidth(NumberBoxWidth / 2 + 8);
    btnResolution = named(new QPushButton(QStringLiteral("..."), frame), QStringLiteral("btnResolution"));
    btnColorDepth = named(new QPushButton(QStringLiteral("..."), frame), QStringLiteral("btnColorDepth"));
    for (QPushButton* b : {btnResolution, btnColorDepth}) {
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 18);
    }
    auto* video = new QHBoxLayout;
    video->setSpacing(6);
    video->addWidget(chkGLVideo);
    video->addSpacing(6);
    video->addWidget(txtGLWidth);
    video->addWidget(named(new QLabel(QStringLiteral("x"), frame), QStringLiteral("lblGLTimes")));
    video->addWidget(txtGLHeight);
    video->addWidget(btnResolution);
    video->addSpacing(12);
    video->addWidget(named(new QLabel(QStringLiteral("BPP:"), frame), QStringLiteral("lblGLbpp")));
    video->addWidget(txtGLbpp);
    video->addWidget(btnColorDepth);
    video->addStretch(1);
    grid->addLayout(video, 0, 0, 1, 2);

    chkGLWindowed = checkBox(frame, "Windowed", QStringLiteral("chkGLWindowed"));
    chkGLpolyblend = checkBox(frame, "Polyblend Off", QStringLiteral("chkGLpolyblend"));
    chkGLflashblend = checkBox(frame, "Flashblend Off", QStringLiteral("chkGLflashblend"));
    chkGLnovis = checkBox(frame, "No VIS", QStringLiteral("chkGLnovis"));
    chkGLshadows = checkBox(frame, "Shadows", QStringLiteral("chkGLshadows"));
    int row = 1;
    for (QCheckBox* b : {chkGLWindowed, chkGLpolyblend, chkGLflashblend, chkGLnovis, chkGLshadows}) {
        grid->addWidget(b, row++, 0);
    }

    chkGLPlayerMip = checkBox(frame, "Playermip", QStringLiteral("chkGLPlayerMip"));
    txtGLPlayerMip = numberBox(frame, QStringLiteral("txtGLPlayerMip"), true);
    chkGLmirror = checkBox(frame, "Mirror Alpha", QStringLiteral("chkGLmirror"));
    txtGLmirror = numberBox(frame, QStringLiteral("txtGLmirror"), false);
    chkGLwater = checkBox(frame, "Water Alpha", QStringLiteral("chkGLwater"));
    txtGLwater = numberBox(frame, QStringLiteral("txtGLwater"), false);
    const int labelWidth = captionWidth(frame, {"Playermip", "Mirror Alpha", "Water Alpha"});
    grid->addLayout(valueRow(chkGLPlayerMip, txtGLPlayerMip, labelWidth), 1, 1);
    grid->addLayout(valueRow(chkGLmirror, txtGLmirror, labelWidth), 2, 1);
    grid->addLayout(valueRow(chkGLwater, txtGLwater, labelWidth), 3, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    muVideoResolutions = named(new QMenu(QStringLiteral("Video Resolutions"), frame), QStringLiteral("muVideoResolutions"));
    for (std::size_t i = 0; i < muResolution.size(); ++i) {
        muResolution[i] = named(muVideoResolutions->addAction(QString::fromLatin1(ResolutionCaptions[i])),
                                indexed("muResolution", i));
    }
    muColorDepth = named(new QMenu(QStringLiteral("Color Depth"), frame), QStringLiteral("muColorDepth"));
    for (std::size_t i = 0; i < muBPP.size(); ++i) {
        muBPP[i] = named(muColorDepth->addAction(QString::fromLatin1(DepthCaptions[i])), indexed("muBPP", i));
    }
}

void OptionPanels::connectHandlers() {
    auto onClick = [this](QCheckBox* box, void (OptionPanels::*handler)()) {
        connect(box, &QCheckBox::clicked, this, handler);
    };
    auto onChange = [this](QLineEdit* box, void (OptionPanels::*handler)()) {
        connect(box, &QLineEdit::textChanged, this, handler);
    };

    onClick(chkMlook, &OptionPanels::chkMlook_Click);
    onClick(chkGLWindowed, &OptionPanels::chkGLWindowed_Click);
    onClick(chkGLpolyblend, &OptionPanels::chkGLpolyblend_Click);
    onClick(chkGLflashblend, &OptionPanels::chkGLflashblend_Click);
    onClick(chkGLnovis, &OptionPanels::chkGLnovis_Click);
    onClick(chkGLshadows, &OptionPanels::chkGLshadows_Click);
    onClick(chkGLPlayerMip, &OptionPanels::chkGLPlayerMip_Click);
    onClick(chkGLwater, &OptionPanels::chkGLwater_Click);
    onClick(chkGLmirror, &OptionPanels::chkGLmirror_Click);
    onClick(chkGLVideo, &OptionPanels::chkGLVideo_Click);
    onClick(chkMaxPlayers, &OptionPanels::chkMaxPlayers_Click);
    onClick(chkServerName, &OptionPanels::chkServerName_Click);
    onClick(chkPlayerName, &OptionPanels::chkPlayerName_Click);
    onClick(chkPickColors, &OptionPanels::chkPickColors_Click);
    for (std::size_t i = 0; i < chkOptions.size(); ++i) {
        connect(chkOptions[i], &QCheckBox::clicked, this, [this, i] { chkOptions_Click(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < chkOpsX.size(); ++i) {
        connect(chkOpsX[i], &QCheckBox::clicked, this, [this, i] { chkOpsX_Click(static_cast<int>(i)); });
        connect(txtOps[i], &QLineEdit::textChanged, this, [this, i] { txtOps_Change(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < chkPlusOp.size(); ++i) {
        connect(chkPlusOp[i], &QCheckBox::clicked, this, [this, i] { chkPlusOp_Click(static_cast<int>(i)); });
        connect(txtPlusOp[i], &QLineEdit::textChanged, this, [this, i] { txtPlusOp_Change(static_cast<int>(i)); });
    }

    onChange(txtMaxPlayers, &OptionPanels::txtMaxPlayers_Change);
    onChange(txtGLWidth, &OptionPanels::txtGLWidth_Change);
    onChange(txtGLHeight, &OptionPanels::txtGLHeight_Change);
    onChange(txtGLbpp, &OptionPanels::txtGLbpp_Change);
    onChange(txtGLPlayerMip, &OptionPanels::txtGLPlayerMip_Change);
    onChange(txtGLwater, &OptionPanels::txtGLwater_Change);
    onChange(txtGLmirror, &OptionPanels::txtGLmirror_Change);
    onChange(txtServerName, &OptionPanels::txtServerName_Change);
    onChange(txtPlayerName, &OptionPanels::txtPlayerName_Change);
    onChange(txtAdditionalArgs, &OptionPanels::txtAdditionalArgs_Change);
    onChange(txtSavedGame, &OptionPanels::txtSavedGame_Change);
    onChange(txtPlayDemo, &OptionPanels::txtPlayDemo_Change);
    onChange(txtRecordDemo, &OptionPanels::txtRecordDemo_Change);
    connect(txtAddCfg, &QPlainTextEdit::textChanged, this, &OptionPanels::txtAddCfg_Change);

    for (int i : {1, 2}) {
        connect(btnMenu[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { btnMenu_Click(i); });
    }
    for (std::size_t i = 0; i < muMemOps.size(); ++i) {
        connect(muMemOps[i], &QAction::triggered, this, [this, i] { muMemOps_Click(static_cast<int>(i)); });
        connect(muServerOps[i], &QAction::triggered, this, [this, i] { muServerOps_Click(static_cast<int>(i)); });
    }
    connect(btnResolution, &QPushButton::clicked, this, &OptionPanels::btnResolution_Click);
    connect(btnColorDepth, &QPushButton::clicked, this, &OptionPanels::btnColorDepth_Click);
    for (std::size_t i = 0; i < muResolution.size(); ++i) {
        connect(muResolution[i], &QAction::triggered, this, [this, i] { muResolution_Click(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < muBPP.size(); ++i) {
        connect(muBPP[i], &QAction::triggered, this, [this, i] { muBPP_Click(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < opFiles.size(); ++i) {
        connect(opFiles[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) opFiles_Click(static_cast<int>(i));
        });
    }
    // Only the user's choice: filling the box at load must not write into a QuakeSet.
    connect(m_main.cboMissionPack, &QComboBox::activated, this, &OptionPanels::cboMissionPack_Click);
    connect(lblShirtColor, &ColorSwatch::clicked, this, &OptionPanels::lblShirtColor_Click);
    connect(lblPantsColor, &ColorSwatch::clicked, this, &OptionPanels::lblPantsColor_Click);
}

void OptionPanels::setHints() {
    using ui::SetHint;
    SetHint(btnColorDepth, QStringLiteral("01 a2Click here to quickly set your color depth (Bits Per Pixel).  Remember, "
                                          "not all hardware supports all color depths.  GLQuake will notify you if you "
                                          "choose poorly."));
    SetHint(btnResolution, QStringLiteral("01 a2Click here to quickly set a resolution for GLQuake.  Remember, not all "
                                          "hardware supports all resolutions.  GLQuake will notify you if you choose "
                                          "poorly."));
    SetHint(chkGLVideo, QStringLiteral("01 a2Click here to enable the selection of your GLQuake resolution.  Unchecked, "
                                       "GLQuake will default to 640x480, 16-bit color."));
    SetHint(txtGLWidth, QStringLiteral("01 a2Enter the width (in pixels) of your screen for GLQuake.  GLQuake will "
                                       "notify you if your value is unsupported by your hardware.  The default is 640."));
    SetHint(txtGLHeight, QStringLiteral("01 a2Enter the height (in pixels) of your screen for GLQuake.  GLQuake will "
                                        "notify you if your value is unsupported by your hardware.  The default is 480."));
    SetHint(txtGLbpp, QStringLiteral("01 a2Enter the color depth (Bits Per Pixel) for GLQuake.  GLQuake will notify you "
                                     "if your value is unsupported by your hardware.  The default is 16."));
    SetHint(chkGLWindowed, QStringLiteral("01 a2Prevents your desktop screen resolution from changing when you launch "
                                          "GLQuake.  Don't worry... I'll make sure your mouse will work, too."));
    SetHint(chkGLpolyblend, QStringLiteral("01 a2Check this to turn off the color change that occurs when you get the "
                                           "Quad, Invisibility, Pentagram, or go under water (GLQuake ONLY!)... You'll "
                                           "still glow, though... "));
    SetHint(chkGLflashblend, QStringLiteral("08 cbadedab0Check this to turn off the cheesy orange ball around rockets "
                                            "and return to normal Quake lighting."));
    const QString playerMip = QStringLiteral("01 a2Supposedly you need to have gl_playermip set to 2 when you play "
                                             "GLQuake.  I have no idea what this means, but go for it!");
    SetHint(chkGLPlayerMip, playerMip);
    SetHint(txtGLPlayerMip, playerMip);
    SetHint(chkGLmirror, QStringLiteral("01 a2Check here to specify a value for mirror effect in GLQuake.  There aren't "
                                        "too many opportunities to see this in Quake..."));
    SetHint(txtGLmirror, QStringLiteral("01 a2Enter a value for mirror effects between 0 and 1.  1 is off.  0 is totally "
                                        "clear.  Popular value is 0.3"));
    SetHint(chkGLwater, QStringLiteral("01 a2Check here to specify a value for water transparency in GLQuake.  "
                                       "Otherwise you won't see any..."));
    SetHint(txtGLwater, QStringLiteral("01 a2Enter a value for water transparency between 0 and 1.  1 is "
                                       "non-transparent.  0 is totally clear.  Popular value is 0.4"));
    SetHint(chkGLnovis, QStringLiteral("01 a2You need to check this IF you want to see transparent water or mirror "
                                       "effects AND your maps are not optimized for these effects.  It can slow you "
                                       "down, though..."));
    SetHint(chkGLshadows,
            QStringLiteral("01 a2Check this if you have GLQuake.  That is an ORDER!  Shadows are SO COOL!"));
}

// ---------------------------------------------------------------------------------------
// Reading the controls

void OptionPanels::fillSnapshot(launch::OptionSnapshot& s) const {
    auto box = [](const QCheckBox* b) { return b->isChecked() ? 1 : 0; };
    s.chkMlook = box(chkMlook);
    for (std::size_t i = 0; i < chkOptions.size(); ++i) s.chkOptions[i] = box(chkOptions[i]);
    for (std::size_t i = 0; i < chkPlusOp.size(); ++i) {
        s.chkPlusOp[i] = box(chkPlusOp[i]);
        s.txtPlusOp[i] = text(txtPlusOp[i]);
    }
    for (std::size_t i = 0; i < chkOpsX.size(); ++i) {
        s.chkOpsX[i] = box(chkOpsX[i]);
        s.txtOps[i] = text(txtOps[i]);
    }
    s.muMemOps = 0;
    for (std::size_t i = 0; i < muMemOps.size(); ++i) {
        if (muMemOps[i]->isChecked()) s.muMemOps = static_cast<int>(i);
    }
    s.cboMissionPack = m_main.cboMissionPack->currentIndex();

    s.muServerOps = 0;
    for (std::size_t i = 0; i < muServerOps.size(); ++i) {
        if (muServerOps[i]->isChecked()) s.muServerOps = static_cast<int>(i);
    }
    s.chkMaxPlayers = box(chkMaxPlayers);
    s.txtMaxPlayers = text(txtMaxPlayers);

    s.opFiles = 0;
    for (std::size_t i = 0; i < opFiles.size(); ++i) {
        if (opFiles[i]->isChecked()) s.opFiles = static_cast<int>(i);
    }
    s.txtSavedGame = text(txtSavedGame);
    s.txtPlayDemo = text(txtPlayDemo);
    s.txtRecordDemo = text(txtRecordDemo);

    s.txtAdditionalArgs = text(txtAdditionalArgs);
    s.txtAddCfg = addCfgText().toStdString();

    s.lstCfgFiles.clear();
    for (int i = 0; i < lstCfgFiles->count(); ++i) s.lstCfgFiles.push_back(lstCfgFiles->item(i)->text().toStdString());

    s.chkServerName = box(chkServerName);
    s.txtServerName = text(txtServerName);
    s.chkPlayerName = box(chkPlayerName);
    s.txtPlayerName = text(txtPlayerName);
    s.chkPickColors = box(chkPickColors);
    s.lblShirtColorNum = lblShirtColorNum->text().toStdString();
    s.lblPantsColorNum = lblPantsColorNum->text().toStdString();

    s.chkGLVideo = box(chkGLVideo);
    s.txtGLWidth = text(txtGLWidth);
    s.txtGLHeight = text(txtGLHeight);
    s.txtGLbpp = text(txtGLbpp);
    s.chkGLWindowed = box(chkGLWindowed);
    s.chkGLpolyblend = box(chkGLpolyblend);
    s.chkGLflashblend = box(chkGLflashblend);
    s.chkGLnovis = box(chkGLnovis);
    s.chkGLshadows = box(chkGLshadows);
    s.chkGLPlayerMip = box(chkGLPlayerMip);
    s.txtGLPlayerMip = text(txtGLPlayerMip);
    s.chkGLmirror = box(chkGLmirror);
    s.txtGLmirror = text(txtGLmirror);
    s.chkGLwater = box(chkGLwater);
    s.txtGLwater = text(txtGLwater);
}

QString OptionPanels::addCfgText() const {
    // toRawText keeps no-break spaces, which toPlainText would turn into plain ones.
    QString t = txtAddCfg->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void OptionPanels::setAddCfgText(const QString& crlfText) {
    QString shown = crlfText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QSignalBlocker block(txtAddCfg);
    txtAddCfg->setPlainText(shown);
}

void OptionPanels::showColor(ColorSwatch* swatch, QLabel* numberLabel, const QString& number) {
    swatch->setColor(ui::PlayerColorOf(number));
    numberLabel->setText(number);
}

// ---------------------------------------------------------------------------------------
// Handlers

QuakeSet* OptionPanels::current() const {
    const int i = m_main.CurrentQuakeSet;
    if (i < 0 || static_cast<std::size_t>(i) >= m_main.QuakeSetTable.size()) return nullptr;
    return &m_main.QuakeSetTable[static_cast<std::size_t>(i)];
}

void OptionPanels::rebuild() { m_main.BuildCommandLine(); }

void OptionPanels::chkMlook_Click() {
    if (QuakeSet* r = current()) r->MouseLook = value(chkMlook);
    rebuild();
}

void OptionPanels::chkGLWindowed_Click() {
    if (QuakeSet* r = current()) r->GLWindowed = value(chkGLWindowed);
    rebuild();
}

void OptionPanels::chkGLpolyblend_Click() {
    if (QuakeSet* r = current()) r->GLPolyblend = value(chkGLpolyblend);
    rebuild();
}

void OptionPanels::chkGLflashblend_Click() {
    if (QuakeSet* r = current()) r->GLFlashblend = value(chkGLflashblend);
    rebuild();
}

void OptionPanels::chkGLnovis_Click() {
    if (QuakeSet* r = current()) r->GLNoVis = value(chkGLnovis);
    rebuild();
}

void OptionPanels::chkGLshadows_Click() {
    if (QuakeSet* r = current()) r->GLShadows = value(chkGLshadows);
    rebuild();
}

void OptionPanels::chkOptions_Click(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    if (QuakeSet* r = current()) r->Options[i] = value(chkOptions[i]);
    if (Index >= 4 && Index <= 6) applyNetworkRules();
    rebuild();
}

bool OptionPanels::portAllowed(int Index) const {
    if (Index == 0) return true;
    const QCheckBox* protocolOff = chkOptions[Index == 1 ? 5 : 6];
    return !chkOptions[4]->isChecked() && !protocolOff->isChecked();
}

void OptionPanels::applyNetworkRules() {
    // Worked out from the switches as they stand rather than from the one just clicked, so
    // that replaying the switches in any order leaves the same state; for clicks the user
    // can make this is exactly what the per-switch rules give.
    const bool on = !chkOptions[4]->isChecked();
    for (std::size_t i = 5; i <= 7; ++i) chkOptions[i]->setEnabled(on);
    for (int port : {1, 2}) {
        const auto p = static_cast<std::size_t>(port);
        const bool allowed = portAllowed(port);
        chkOpsX[p]->setEnabled(allowed);
        txtOps[p]->setEnabled(allowed && chkOpsX[p]->isChecked());
    }
}

void OptionPanels::chkOpsX_Click(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    const bool checked = chkOpsX[i]->isChecked();
    // A port box the network switches have disabled keeps its text box disabled too.
    txtOps[i]->setEnabled(checked && portAllowed(Index));
    if (QuakeSet* r = current()) r->OpsX[i] = launch::ValuedIntegerField(text(txtOps[i]), checked);
    if (Index == 0) btnMenu[1]->setEnabled(checked);
    rebuild();
}

void OptionPanels::chkPlusOp_Click(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    const bool checked = chkPlusOp[i]->isChecked();
    txtPlusOp[i]->setEnabled(checked);
    if (QuakeSet* r = current()) r->PlusOps[i] = launch::ValuedDoubleField(text(txtPlusOp[i]), checked);
    rebuild();
}

void OptionPanels::chkGLPlayerMip_Click() {
    const bool checked = chkGLPlayerMip->isChecked();
    txtGLPlayerMip->setEnabled(checked);
    if (QuakeSet* r = current()) r->GLPlayerMip = launch::ValuedIntegerField(text(txtGLPlayerMip), checked);
    rebuild();
}

void OptionPanels::chkGLwater_Click() {
    const bool checked = chkGLwater->isChecked();
    txtGLwater->setEnabled(checked);
    if (QuakeSet* r = current()) r->GLWaterAlpha = launch::ValuedDoubleField(text(txtGLwater), checked);
    rebuild();
}

void OptionPanels::chkGLmirror_Click() {
    const bool checked = chkGLmirror->isChecked();
    txtGLmirror->setEnabled(checked);
    if (QuakeSet* r = current()) r->GLMirrorAlpha = launch::ValuedDoubleField(text(txtGLmirror), checked);
    rebuild();
}

void OptionPanels::chkGLVideo_Click() {
    const bool checked = chkGLVideo->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtGLWidth, txtGLHeight, txtGLbpp, btnResolution, btnColorDepth}) {
        w->setEnabled(checked);
    }
    if (QuakeSet* r = current()) r->GLBPP = launch::ValuedIntegerField(text(txtGLbpp), checked);
    rebuild();
}

void OptionPanels::chkMaxPlayers_Click() {
    const bool checked = chkMaxPlayers->isChecked();
    txtMaxPlayers->setEnabled(checked);
    if (QuakeSet* r = current()) r->MaxPlayers = launch::MaxPlayersField(checked, text(txtMaxPlayers));
    rebuild();
}

void OptionPanels::chkServerName_Click() {
    const bool checked = chkServerName->isChecked();
    txtServerName->setEnabled(checked);
    if (QuakeSet* r = current()) r->ServerName = launch::NamedFieldWithFlag(r->ServerName, checked);
    rebuild();
}

void OptionPanels::chkPlayerName_Click() {
    const bool checked = chkPlayerName->isChecked();
    txtPlayerName->setEnabled(checked);
    if (QuakeSet* r = current()) r->PlayerName = launch::NamedFieldWithFlag(r->PlayerName, checked);
    rebuild();
}

void OptionPanels::chkPickColors_Click() {
    const bool checked = chkPickColors->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblShirt, lblShirtColor, lblShirtColorNum, lblPants,
                                                      lblPantsColor, lblPantsColorNum}) {
        w->setEnabled(checked);
    }
    if (QuakeSet* r = current()) r->SpecifyColors = checked;
    rebuild();
}

void OptionPanels::txtOps_Change(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    if (QuakeSet* r = current()) r->OpsX[i] = launch::IntegerFieldOrOff(text(txtOps[i]));
    rebuild();
}

void OptionPanels::txtMaxPlayers_Change() {
    if (QuakeSet* r = current()) r->MaxPlayers = launch::IntegerFieldOrOff(text(txtMaxPlayers));
    rebuild();
}

void OptionPanels::txtPlusOp_Change(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    if (QuakeSet* r = current()) r->PlusOps[i] = launch::DoubleFieldOrOff(text(txtPlusOp[i]));
    rebuild();
}

void OptionPanels::txtGLWidth_Change() {
    if (QuakeSet* r = current()) r->GLWidth = launch::IntegerFromText(text(txtGLWidth));
    rebuild();
}

void OptionPanels::txtGLHeight_Change() {
    if (QuakeSet* r = current()) r->GLHeight = launch::IntegerFromText(text(txtGLHeight));
    rebuild();
}

void OptionPanels::txtGLbpp_Change() {
    if (QuakeSet* r = current()) r->GLBPP = launch::IntegerFromText(text(txtGLbpp));
    rebuild();
}

void OptionPanels::txtGLPlayerMip_Change() {
    if (QuakeSet* r = current()) r->GLPlayerMip = launch::IntegerFromText(text(txtGLPlayerMip));
    rebuild();
}

void OptionPanels::txtGLwater_Change() {
    if (QuakeSet* r = current()) r->GLWaterAlpha = launch::NumberFromText(text(txtGLwater));
    rebuild();
}

void OptionPanels::txtGLmirror_Change() {
    if (QuakeSet* r = current()) r->GLMirrorAlpha = launch::NumberFromText(text(txtGLmirror));
    rebuild();
}

void OptionPanels::txtServerName_Change() {
    if (QuakeSet* r = current()) r->ServerName = launch::NamedFieldWithName(r->ServerName, text(txtServerName));
    rebuild();
}

void OptionPanels::txtPlayerName_Change() {
    if (QuakeSet* r = current()) r->PlayerName = launch::NamedFieldWithName(r->PlayerName, text(txtPlayerName));
    rebuild();
}

void OptionPanels::txtAdditionalArgs_Change() {
    if (QuakeSet* r = current()) r->AdditionalArguments = text(txtAdditionalArgs);
    rebuild();
}

void OptionPanels::txtAddCfg_Change() {
    if (QuakeSet* r = current()) r->AdditionalCommands = addCfgText().toStdString();
    rebuild();
}

void OptionPanels::txtSavedGame_Change() {
    if (QuakeSet* r = current()) r->SavedGame = text(txtSavedGame);
    rebuild();
}

void OptionPanels::txtPlayDemo_Change() {
    if (QuakeSet* r = current()) r->PlayDemo = text(txtPlayDemo);
    rebuild();
}

void OptionPanels::txtRecordDemo_Change() {
    if (QuakeSet* r = current()) r->RecordDemo = text(txtRecordDemo);
    rebuild();
}

void OptionPanels::btnMenu_Click(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    if (i < muBtnMenu.size() && muBtnMenu[i] != nullptr) muBtnMenu[i]->popup(QCursor::pos());
}

void OptionPanels::muMemOps_Click(int Index) {
    for (std::size_t i = 0; i < muMemOps.size(); ++i) muMemOps[i]->setChecked(static_cast<int>(i) == Index);
    btnMenu[1]->setText(muMemOps[static_cast<std::size_t>(Index)]->text() + QStringLiteral(" ->"));
    if (QuakeSet* r = current()) r->MemoryType = static_cast<std::int16_t>(Index);
    rebuild();
}

void OptionPanels::muServerOps_Click(int Index) {
    for (std::size_t i = 0; i < muServerOps.size(); ++i) muServerOps[i]->setChecked(static_cast<int>(i) == Index);
    chkMaxPlayers->setEnabled(Index > 0);
    chkMaxPlayers_Click();
    btnMenu[2]->setText(muServerOps[static_cast<std::size_t>(Index)]->text() + QStringLiteral(" ->"));
    if (QuakeSet* r = current()) r->ServerType = static_cast<std::int16_t>(Index);
    rebuild();
}

void OptionPanels::btnResolution_Click() { muVideoResolutions->popup(QCursor::pos()); }

void OptionPanels::btnColorDepth_Click() { muColorDepth->popup(QCursor::pos()); }

void OptionPanels::muResolution_Click(int Index) {
    const QString caption = muResolution[static_cast<std::size_t>(Index)]->text();
    const qsizetype x = caption.indexOf(QLatin1Char('x'));
    txtGLWidth->setText(caption.left(x));
    txtGLHeight->setText(caption.mid(x + 1));
}

void OptionPanels::muBPP_Click(int Index) { txtGLbpp->setText(muBPP[static_cast<std::size_t>(Index)]->text()); }

void OptionPanels::opFiles_Click(int Index) {
    const launch::FileOptionControls enabled = launch::FileOptionEnables(Index);
    txtSavedGame->setEnabled(enabled.savedGame);
    btnSelectSavedGame->setEnabled(enabled.savedGame);
    btnSavedGameInfo->setEnabled(enabled.savedGame);
    txtPlayDemo->setEnabled(enabled.playDemo);
    btnSelectDemo->setEnabled(enabled.playDemo);
    txtRecordDemo->setEnabled(enabled.recordDemo);
    if (QuakeSet* r = current()) r->FileOption = static_cast<std::int16_t>(Index);
    rebuild();
}

void OptionPanels::cboMissionPack_Click(int Index) {
    if (QuakeSet* r = current()) r->MissionPackSupport = static_cast<std::int16_t>(Index);
    rebuild();
}

void OptionPanels::lblShirtColor_Click() { pickColor(true); }

void OptionPanels::lblPantsColor_Click() { pickColor(false); }

void OptionPanels::pickColor(bool shirt) {
    std::int16_t c = ui::ColourCancelled;
    {
        const ui::ModalScope modal;
        c = ui::PickColor(&m_main);
    }
    if (c != ui::ColourCancelled) {
        const QString number = QString::number(c);
        if (QuakeSet* r = current()) (shirt ? r->ShirtColor : r->PantsColor) = number.toStdString();
        showColor(shirt ? lblShirtColor : lblPantsColor, shirt ? lblShirtColorNum : lblPantsColorNum, number);
    }
    rebuild();
}
