/*
 * Holds the fixed mouse-over hints, each row keyed by a window's object name and a control's
 * object name, and puts them on widgets. SetHintsFromTable walks the whole table for one window,
 * finds each control under it and hands its hint to SetHint, returning the names it could not
 * find. FixedHint looks up one hint by the two names and needs no widget. For a window named
 * fSettings only its three rows apply, and without a btnCancel child the result is {"btnCancel"}.
 */
#include "gui/app/HintTable.h"

#include "gui/app/Hints.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace ui {
namespace {

// One table row, held as plain C strings, so the whole table is a constexpr array and no QString
// is built at start-up; the texts are read as Latin-1.
struct FixedHintEntry {
    /** Object name of the window; an entry naming the window itself is the window's own hint. */
    const char* window;
    // Object name of the widget to find under the window. When it equals window, the hint goes on
    // the window itself.
    const char* control;
    // Text handed unchanged to SetHint, leading characters included; nothing in this file reads
    // it.
    const char* hint;
};

// Hints that depend on the program's state (the patch list's) are set where that state lives.
constexpr FixedHintEntry Hints[] = {
    {"fMain", "fMain", "01 a2Move your mouse over an area, and I, Helping Head, will give you helpful hints."},
    {"fMain", "frameLocation",
     "01 a2Tell me where your Quake executable is.  Click the browse button if you're too wussy to type it.  "
     "Reselect your Quake location from the drop-down list to refresh your patches."},
    {"fMain", "btnQuakeBrowse",
     "01 a2Tell me where your Quake executable is.  Click the browse button if you're too wussy to type it.  "
     "Reselect your Quake location from the drop-down list to refresh your patches."},
    {"fMain", "frameMaps",
     "01 a2You can either enter a map name, or use the cool popup menu to select a valid, playable map by name."},
    {"fMain", "frameSets",
     "01 a2Select a QuakeSet!  Double-clicking a QuakeSet will launch Quake with those options..."},
    {"fMain", "btnNewQuakeSet",
     "01 a2Create a new QuakeSet.  New QuakeSets can be created from a Base QuakeSet, which you can select in the "
     "Settings Window."},
    {"fMain", "btnAddQuakeSet",
     "01 a2Enter the name of a new QuakeSet, and then click here to make a new QuakeSet based on the one you have "
     "currently selected."},
    {"fMain", "btnRename",
     "01 a2Enter a new name for the current QuakeSet, then click here to rename the current QuakeSet."},
    {"fMain", "btnRemoveQuakeSet",
     "01 a2Click here to remove the currently selected QuakeSet.  I didn't like this one anyway."},
    {"fMain", "btnNukePatch",
     "08 gfahihaf0If you really hate this patch, Nuke It!  You will be asked if you are sure, 'cause this one's "
     "irreversible."},
    {"fMain", "btnExplore", "01 a2Click to open the patch directory in the file manager"},
    {"fMain", "btnExplorePatch",
     "01 a2Check out the files in this patch directory.  Edit text files.  Explore pak files.  All kinds of stuff."},
    {"fMain", "btnSuperRefresh",
     "01 a2Clicking this magic button will save your current settings to disk and refresh the patches and maps, "
     "searching for new files, too."},
    {"fMain", "frmOptions_0", "01 a2Change your general Quake settings here."},
    {"fMain", "frmOptions_1", "01 a2This is the good stuff!  Change your deathmatch options here!"},
    {"fMain", "frmOptions_2", "01 a2Change your Quake network options here."},
    {"fMain", "frmOptions_3", "01 a2Select whether you want to load a saved game, play a demo, or record a demo."},
    {"fMain", "frmOptions_4", "01 a2Add additional command line and config file commands here."},
    {"fMain", "frmOptions_5", "01 a2Manipulate the config files you want to execute."},
    {"fMain", "frmOptions_6", "01 a2Select your host name, player name, and player colors... if you want to."},
    {"fMain", "frmOptions_7",
     "01 a2Here are your GL Options.  Don't use these if you're not using GL Quake.  I'm not gonna hold your hand "
     "here!"},
    {"fMain", "lblCommandLine",
     "01 a2This is the preview area.  It shows the command line Ignite will run when you finally get around to "
     "launching Quake.  It also shows the temporary config file that will be executed, if necessary."},
    {"fMain", "btnFrameChange", "01 a2Click here to select the type of settings you want to change."},
    {"fMain", "btnRunQuake",
     "08 cbadedab0You FINALLY ready?  Then click here and let's get busy!  I'll see you inside..."},
    {"fMain", "btnAbout",
     "01 a2Click the 'About...' button to find out who created me, Helping Head.  Make sure to click on my runnin' "
     "buddy!"},
    {"fMain", "btnExit",
     "08 gfahihaf0Sure... click here if you want the Blanket Party... if you want Satan to stomp all over your hard "
     "drive... if you're... SCARED!"},
    {"fMain", "btnSettings",
     "01 a2Click here to adjust your Ignite settings.  You can right-click this Settings button for some quick "
     "settings."},
    {"fMain", "btnColorDepth",
     "01 a2Click here to quickly set your color depth (Bits Per Pixel).  Remember, not all hardware supports all "
     "color depths.  GLQuake will notify you if you choose poorly."},
    {"fMain", "btnResolution",
     "01 a2Click here to quickly set a resolution for GLQuake.  Remember, not all hardware supports all "
     "resolutions.  GLQuake will notify you if you choose poorly."},
    {"fMain", "chkGLVideo",
     "01 a2Click here to enable the selection of your GLQuake resolution.  Unchecked, GLQuake will default to "
     "640x480, 16-bit color."},
    {"fMain", "txtGLWidth",
     "01 a2Enter the width (in pixels) of your screen for GLQuake.  GLQuake will notify you if your value is "
     "unsupported by your hardware.  The default is 640."},
    {"fMain", "txtGLHeight",
     "01 a2Enter the height (in pixels) of your screen for GLQuake.  GLQuake will notify you if your value is "
     "unsupported by your hardware.  The default is 480."},
    {"fMain", "txtGLbpp",
     "01 a2Enter the color depth (Bits Per Pixel) for GLQuake.  GLQuake will notify you if your value is "
     "unsupported by your hardware.  The default is 16."},
    {"fMain", "chkGLWindowed",
     "01 a2Prevents your desktop screen resolution from changing when you launch GLQuake.  Don't worry... I'll "
     "make sure your mouse will work, too."},
    {"fMain", "chkGLpolyblend",
     "01 a2Check this to turn off the color change that occurs when you get the Quad, Invisibility, Pentagram, or "
     "go under water (GLQuake ONLY!)... You'll still glow, though... "},
    {"fMain", "chkGLflashblend",
     "08 cbadedab0Check this to turn off the cheesy orange ball around rockets and return to normal Quake "
     "lighting."},
    {"fMain", "chkGLPlayerMip",
     "01 a2Supposedly you need to have gl_playermip set to 2 when you play GLQuake.  I have no idea what this "
     "means, but go for it!"},
    {"fMain", "txtGLPlayerMip",
     "01 a2Supposedly you need to have gl_playermip set to 2 when you play GLQuake.  I have no idea what this "
     "means, but go for it!"},
    {"fMain", "chkGLmirror",
     "01 a2Check here to specify a value for mirror effect in GLQuake.  There aren't too many opportunities to see "
     "this in Quake..."},
    {"fMain", "txtGLmirror",
     "01 a2Enter a value for mirror effects between 0 and 1.  1 is off.  0 is totally clear.  Popular value is "
     "0.3"},
    {"fMain", "chkGLwater",
     "01 a2Check here to specify a value for water transparency in GLQuake.  Otherwise you won't see any..."},
    {"fMain", "txtGLwater",
     "01 a2Enter a value for water transparency between 0 and 1.  1 is non-transparent.  0 is totally clear.  "
     "Popular value is 0.4"},
    {"fMain", "chkGLnovis",
     "01 a2You need to check this IF you want to see transparent water or mirror effects AND your maps are not "
     "optimized for these effects.  It can slow you down, though..."},
    {"fMain", "chkGLshadows", "01 a2Check this if you have GLQuake.  That is an ORDER!  Shadows are SO COOL!"},

    {"fSettings", "fSettings", "01 a2You may use this window to change your Ignite settings."},
    {"fSettings", "btnOkay", "08 cbadedab0Close the window and accept all changes you just made..."},
    {"fSettings", "btnCancel", "08 gfahihaf0Close this window and discard any changes you just made..."},
};

} // namespace

// Call this once the window's children exist and carry their object names, since controls are
// found by name at the time of the call.
QStringList SetHintsFromTable(QWidget* root) {
    QStringList missing;
    // A window whose object name matches no row gets no hints and an empty list back.
    const QString window = root->objectName();
    for (const FixedHintEntry& e : Hints) {
        // Rows for other windows are skipped, so one table serves every window.
        if (window != QLatin1String(e.window)) continue;
        const QString control = QString::fromLatin1(e.control);
        // findChild searches all descendants by default, and when several share a name it returns
        // the first one it finds.
        QWidget* target = control == window ? root : root->findChild<QWidget*>(control);
        if (target == nullptr) {
            // A missing control is collected rather than treated as an error, so the table and the
            // forms can be checked against each other.
            missing << control;
            continue;
        }
        // A scroll area's mouse moves arrive at its viewport, so the hint goes there rather than
        // on the frame around it.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
        // Rows are applied in table order, so a second row for the same control is applied after
        // the first.
        SetHint(target, QString::fromLatin1(e.hint));
    }
    // Empty when every control named for this window was found.
    return missing;
}

// Scans the table in order, so with two rows for one pair the first wins; an unknown pair gives an
// empty string.
QString FixedHint(const QString& window, const QString& control) {
    for (const FixedHintEntry& e : Hints) {
        // Both names must match exactly, letter case included.
        if (window == QLatin1String(e.window) && control == QLatin1String(e.control)) return QString::fromLatin1(e.hint);
    }
    return {};
}

} // namespace ui
