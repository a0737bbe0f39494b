/*
 * Builds the GLQuake options panel in the given frame. The panel has a video row of width, height
 * and depth boxes with popup menus of preset values, a column of rendering switches, and three
 * switch-plus-value rows. Each user click or text edit calls announce with that control's object
 * name. The menu items do not announce anything themselves: they write into the text boxes, and
 * those boxes' textChanged connections then announce. showState copies an OptionSnapshot into the
 * controls, store copies the controls back into a snapshot, and applyEnabling enables or disables
 * value boxes from an OptionEnabling record.
 */
#include "gui/launch/GLQuakePanel.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Fixed pixel width of txtGLbpp; the depth presets have at most two digits, so the box needs
// little room.
constexpr int DepthBoxWidth = 40;
// Captions of the muResolution actions in menu order. Each must read <width>x<height>, because
// muResolution_Click splits the caption at its first 'x'. The constructor indexes this array by
// action index, so it needs one entry per muResolution element (7).
constexpr std::array<const char*, 7> ResolutionCaptions = {"400x300",  "512x384",  "640x480",  "800x600",
                                                           "1024x768", "1152x864", "1280x1024"};
// Captions of the muBPP actions, copied unchanged into txtGLbpp; one entry per muBPP element (3).
constexpr std::array<const char*, 3> DepthCaptions = {"16", "24", "32"};

} // namespace

// Creates and names the controls, lays them out, builds the two preset menus, and connects signals
// last. Any text or state set while building therefore reaches no handler and announces nothing.
GLQuakePanel::GLQuakePanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("GLQuakePanel"));
    // Row 0 holds the video row across both columns, rows 1 to 5 of column 0 hold the rendering
    // switches, and rows 1 to 3 of column 1 hold the value rows.
    QGridLayout* grid = panelGrid(6);
    chkGLVideo = checkBox("Video", QStringLiteral("chkGLVideo"));
    txtGLWidth = numberBox(QStringLiteral("txtGLWidth"), true);
    txtGLHeight = numberBox(QStringLiteral("txtGLHeight"), true);
    txtGLbpp = numberBox(QStringLiteral("txtGLbpp"), true);
    txtGLbpp->setFixedWidth(DepthBoxWidth);
    btnResolution = named(new QPushButton(QStringLiteral("..."), frame), QStringLiteral("btnResolution"));
    btnColorDepth = named(new QPushButton(QStringLiteral("..."), frame), QStringLiteral("btnColorDepth"));
    for (QPushButton* b : {btnResolution, btnColorDepth}) {
        // Each button is sized to its "..." caption plus 18 pixels of padding, so both stay about
        // as narrow as the caption.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 18);
    }
    // The video row holds the switch, width x height with the resolution button, then BPP with the
    // depth button. The trailing stretch keeps them packed to the left.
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
    // Spans both grid columns so the video row is not squeezed into one column.
    grid->addLayout(video, 0, 0, 1, 2);

    chkGLWindowed = checkBox("Windowed", QStringLiteral("chkGLWindowed"));
    chkGLpolyblend = checkBox("Polyblend Off", QStringLiteral("chkGLpolyblend"));
    chkGLflashblend = checkBox("Flashblend Off", QStringLiteral("chkGLflashblend"));
    chkGLnovis = checkBox("No VIS", QStringLiteral("chkGLnovis"));
    chkGLshadows = checkBox("Shadows", QStringLiteral("chkGLshadows"));
    // The switches take rows 1 to 5 of column 0, directly below the video row.
    int row = 1;
    for (QCheckBox* b : {chkGLWindowed, chkGLpolyblend, chkGLflashblend, chkGLnovis, chkGLshadows}) {
        grid->addWidget(b, row++, 0);
    }

    chkGLPlayerMip = checkBox("Playermip", QStringLiteral("chkGLPlayerMip"));
    txtGLPlayerMip = numberBox(QStringLiteral("txtGLPlayerMip"), true);
    chkGLmirror = checkBox("Mirror Alpha", QStringLiteral("chkGLmirror"));
    txtGLmirror = numberBox(QStringLiteral("txtGLmirror"), false);
    chkGLwater = checkBox("Water Alpha", QStringLiteral("chkGLwater"));
    txtGLwater = numberBox(QStringLiteral("txtGLwater"), false);
    // One caption width for the three value rows, so their value boxes line up in a single column.
    const int labelWidth = captionWidth({"Playermip", "Mirror Alpha", "Water Alpha"});
    grid->addLayout(valueRow(chkGLPlayerMip, txtGLPlayerMip, labelWidth), 1, 1);
    grid->addLayout(valueRow(chkGLmirror, txtGLmirror, labelWidth), 2, 1);
    grid->addLayout(valueRow(chkGLwater, txtGLwater, labelWidth), 3, 1);
    // Row 6, just past the last used row, absorbs spare height so the controls stay at the top;
    // the two columns split spare width equally.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    muVideoResolutions = named(new QMenu(QStringLiteral("Video Resolutions"), frame), QStringLiteral("muVideoResolutions"));
    // i is captured by value, so each action calls muResolution_Click with its own index, the same
    // index used to read its caption.
    for (std::size_t i = 0; i < muResolution.size(); ++i) {
        muResolution[i] = named(muVideoResolutions->addAction(QString::fromLatin1(ResolutionCaptions[i])),
                                indexed("muResolution", i));
        connect(muResolution[i], &QAction::triggered, this, [this, i] { muResolution_Click(static_cast<int>(i)); });
    }
    muColorDepth = named(new QMenu(QStringLiteral("Color Depth"), frame), QStringLiteral("muColorDepth"));
    // Same pattern as the resolution menu: action i shows DepthCaptions[i] and passes i to
    // muBPP_Click.
    for (std::size_t i = 0; i < muBPP.size(); ++i) {
        muBPP[i] = named(muColorDepth->addAction(QString::fromLatin1(DepthCaptions[i])), indexed("muBPP", i));
        connect(muBPP[i], &QAction::triggered, this, [this, i] { muBPP_Click(static_cast<int>(i)); });
    }

    // Check boxes use clicked, which fires only on user interaction, not on setChecked. Text boxes
    // use textChanged, which fires on setText as well as on typing.
    connect(chkGLVideo, &QCheckBox::clicked, this, &GLQuakePanel::chkGLVideo_Click);
    connect(chkGLWindowed, &QCheckBox::clicked, this, &GLQuakePanel::chkGLWindowed_Click);
    connect(chkGLpolyblend, &QCheckBox::clicked, this, &GLQuakePanel::chkGLpolyblend_Click);
    connect(chkGLflashblend, &QCheckBox::clicked, this, &GLQuakePanel::chkGLflashblend_Click);
    connect(chkGLnovis, &QCheckBox::clicked, this, &GLQuakePanel::chkGLnovis_Click);
    connect(chkGLshadows, &QCheckBox::clicked, this, &GLQuakePanel::chkGLshadows_Click);
    connect(chkGLPlayerMip, &QCheckBox::clicked, this, &GLQuakePanel::chkGLPlayerMip_Click);
    connect(chkGLmirror, &QCheckBox::clicked, this, &GLQuakePanel::chkGLmirror_Click);
    connect(chkGLwater, &QCheckBox::clicked, this, &GLQuakePanel::chkGLwater_Click);
    connect(txtGLWidth, &QLineEdit::textChanged, this, &GLQuakePanel::txtGLWidth_Change);
    connect(txtGLHeight, &QLineEdit::textChanged, this, &GLQuakePanel::txtGLHeight_Change);
    connect(txtGLbpp, &QLineEdit::textChanged, this, &GLQuakePanel::txtGLbpp_Change);
    connect(txtGLPlayerMip, &QLineEdit::textChanged, this, &GLQuakePanel::txtGLPlayerMip_Change);
    connect(txtGLmirror, &QLineEdit::textChanged, this, &GLQuakePanel::txtGLmirror_Change);
    connect(txtGLwater, &QLineEdit::textChanged, this, &GLQuakePanel::txtGLwater_Change);
    connect(btnResolution, &QPushButton::clicked, this, &GLQuakePanel::btnResolution_Click);
    connect(btnColorDepth, &QPushButton::clicked, this, &GLQuakePanel::btnColorDepth_Click);
}

// Each handler passes its control's object name to announce, so renaming a control in the
// constructor changes what is announced.
void GLQuakePanel::chkGLVideo_Click() { announce(chkGLVideo->objectName()); }
void GLQuakePanel::chkGLWindowed_Click() { announce(chkGLWindowed->objectName()); }
void GLQuakePanel::chkGLpolyblend_Click() { announce(chkGLpolyblend->objectName()); }
void GLQuakePanel::chkGLflashblend_Click() { announce(chkGLflashblend->objectName()); }
void GLQuakePanel::chkGLnovis_Click() { announce(chkGLnovis->objectName()); }
void GLQuakePanel::chkGLshadows_Click() { announce(chkGLshadows->objectName()); }
void GLQuakePanel::chkGLPlayerMip_Click() { announce(chkGLPlayerMip->objectName()); }
void GLQuakePanel::chkGLmirror_Click() { announce(chkGLmirror->objectName()); }
void GLQuakePanel::chkGLwater_Click() { announce(chkGLwater->objectName()); }
void GLQuakePanel::txtGLWidth_Change() { announce(txtGLWidth->objectName()); }
void GLQuakePanel::txtGLHeight_Change() { announce(txtGLHeight->objectName()); }
void GLQuakePanel::txtGLbpp_Change() { announce(txtGLbpp->objectName()); }
void GLQuakePanel::txtGLPlayerMip_Change() { announce(txtGLPlayerMip->objectName()); }
void GLQuakePanel::txtGLmirror_Change() { announce(txtGLmirror->objectName()); }
void GLQuakePanel::txtGLwater_Change() { announce(txtGLwater->objectName()); }

// Opens the menu at the mouse pointer and returns at once; a chosen item runs muResolution_Click.
void GLQuakePanel::btnResolution_Click() { muVideoResolutions->popup(QCursor::pos()); }

void GLQuakePanel::btnColorDepth_Click() { muColorDepth->popup(QCursor::pos()); }

// Ignores out-of-range indexes. Example: for "1024x768", x is 4, so the width box gets "1024" and
// the height box gets "768". Each setText fires textChanged and its own announce, width first.
void GLQuakePanel::muResolution_Click(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= muResolution.size()) return;
    const QString caption = muResolution[static_cast<std::size_t>(Index)]->text();
    const qsizetype x = caption.indexOf(QLatin1Char('x'));
    txtGLWidth->setText(caption.left(x));
    txtGLHeight->setText(caption.mid(x + 1));
}

// Ignores out-of-range indexes; otherwise copies the caption, e.g. "24", into txtGLbpp, whose
// textChanged then announces.
void GLQuakePanel::muBPP_Click(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= muBPP.size()) return;
    txtGLbpp->setText(muBPP[static_cast<std::size_t>(Index)]->text());
}

// A check box is ticked only when its snapshot value is exactly 1; any other value leaves it
// unticked. setChecked emits no clicked, so the check boxes announce nothing here.
void GLQuakePanel::showState(const core::launch::OptionSnapshot& s) {
    showText(txtGLWidth, s.txtGLWidth);
    showText(txtGLHeight, s.txtGLHeight);
    showText(txtGLbpp, s.txtGLbpp);
    chkGLVideo->setChecked(s.chkGLVideo == 1);
    chkGLshadows->setChecked(s.chkGLshadows == 1);
    chkGLnovis->setChecked(s.chkGLnovis == 1);
    chkGLWindowed->setChecked(s.chkGLWindowed == 1);
    chkGLflashblend->setChecked(s.chkGLflashblend == 1);
    chkGLpolyblend->setChecked(s.chkGLpolyblend == 1);
    showText(txtGLmirror, s.txtGLmirror);
    chkGLmirror->setChecked(s.chkGLmirror == 1);
    showText(txtGLwater, s.txtGLwater);
    chkGLwater->setChecked(s.chkGLwater == 1);
    showText(txtGLPlayerMip, s.txtGLPlayerMip);
    chkGLPlayerMip->setChecked(s.chkGLPlayerMip == 1);
}

// Reads every control of the panel into the snapshot: boxValue for check boxes, textOf for text
// boxes. The menus keep no state of their own, since a chosen preset already sits in the text
// boxes.
void GLQuakePanel::store(core::launch::OptionSnapshot& s) const {
    s.chkGLVideo = boxValue(chkGLVideo);
    s.txtGLWidth = textOf(txtGLWidth);
    s.txtGLHeight = textOf(txtGLHeight);
    s.txtGLbpp = textOf(txtGLbpp);
    s.chkGLWindowed = boxValue(chkGLWindowed);
    s.chkGLpolyblend = boxValue(chkGLpolyblend);
    s.chkGLflashblend = boxValue(chkGLflashblend);
    s.chkGLnovis = boxValue(chkGLnovis);
    s.chkGLshadows = boxValue(chkGLshadows);
    s.chkGLPlayerMip = boxValue(chkGLPlayerMip);
    s.txtGLPlayerMip = textOf(txtGLPlayerMip);
    s.chkGLmirror = boxValue(chkGLmirror);
    s.txtGLmirror = textOf(txtGLmirror);
    s.chkGLwater = boxValue(chkGLwater);
    s.txtGLwater = textOf(txtGLwater);
}

// The video switch enables or disables all five video inputs together. chkGLVideo itself and every
// other check box stay enabled, and each value box follows its own flag.
void GLQuakePanel::applyEnabling(const core::launch::OptionEnabling& e) {
    for (QWidget* w : std::initializer_list<QWidget*>{txtGLWidth, txtGLHeight, txtGLbpp, btnResolution, btnColorDepth}) {
        w->setEnabled(e.glVideo);
    }
    txtGLPlayerMip->setEnabled(e.txtGLPlayerMip);
    txtGLmirror->setEnabled(e.txtGLmirror);
    txtGLwater->setEnabled(e.txtGLwater);
}
