/*
 * Builds the list popup: a caption label that mirrors the window title, a filter line edit, a list
 * and a Cancel button inside a raised frame. setEntries stores the names and their shown texts
 * (name plus any format), then applyFilter refills the list. The list is filled from m_rows, which
 * holds the indices into m_names of the entries the filter keeps, so each list row maps back to
 * its name. The dialog's own eventFilter routes key presses from the filter box and the list, and
 * mouse releases on the list's viewport. choose reads the current row, sets m_result and accepts.
 * preferredWidth, rowHeight and chromeHeight give a caller the pixel sizes it needs to place the
 * popup.
 */
#include "gui/gamedata/fMenu.h"

#include "core/gamedata/ListFilter.h"
#include "gui/gamedata/PopupWindow.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {
// Used both for the frame layout's margins and in the width and height sums below, so the sums
// match the layout.
constexpr int Padding = 6;
constexpr int MinimumWidth = 160;
// Laying out a text costs tens of microseconds, too much for each of thousands of entries.
// The sum of the characters' own widths (kept per character) comes within a pixel or two of
// the laid-out width, so only the entries whose sum comes near the widest are laid out.
int widestEntry(const QFont& font, const QStringList& entries) {
    // Estimates are sorted widest first, and laying out stops once an estimate plus Slack falls
    // below the widest measured so far. With estimates 300, 298 and 290, the first lays out to
    // 301; 298 + 4 = 302 is not below 301 and is laid out; 290 + 4 = 294 ends the loop.
    constexpr int Slack = 4;
    const QFontMetrics metrics(font);
    std::array<int, 256> latin1{};
    // -1 marks a character whose width has not been measured yet; only characters below 256 are
    // cached, and others are measured on each use.
    latin1.fill(-1);
    auto charWidth = [&](QChar c) {
        const char16_t u = c.unicode();
        if (u >= latin1.size()) return metrics.horizontalAdvance(c);
        if (latin1[u] < 0) latin1[u] = metrics.horizontalAdvance(c);
        return latin1[u];
    };
    std::vector<std::pair<int, qsizetype>> estimates;
    estimates.reserve(static_cast<std::size_t>(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        int sum = 0;
        for (QChar c : entries[i]) sum += charWidth(c);
        estimates.emplace_back(sum, i);
    }
    std::sort(estimates.begin(), estimates.end(), std::greater<>());
    int widest = 0;
    for (const auto& [estimate, index] : estimates) {
        if (estimate + Slack < widest) break;
        widest = std::max(widest, metrics.horizontalAdvance(entries[index]));
    }
    return widest;
}

} // namespace

// m_result starts as the no-choice value, so a popup closed by Cancel, Escape or a click outside
// returns it.
fMenu::fMenu(QWidget* parent) : QDialog(parent), m_result(ui::PopupNoReturnValue) {
    setObjectName(QStringLiteral("fMenu"));
    // A borderless popup: clicking outside it closes it like Cancel.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->addWidget(frame);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(Padding, Padding, Padding, Padding);
    box->setSpacing(4);

    lblCaption = new QLabel(frame);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    // The caption follows the window title, so setting the title fills the label.
    connect(this, &QWidget::windowTitleChanged, lblCaption, &QLabel::setText);

    txtFilter = new QLineEdit(frame);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setPlaceholderText(QStringLiteral("Type to filter"));
    txtFilter->setClearButtonEnabled(true);
    txtFilter->installEventFilter(this);
    connect(txtFilter, &QLineEdit::textChanged, this, &fMenu::applyFilter);

    lstMaps = new QListWidget(frame);
    lstMaps->setObjectName(QStringLiteral("lstMaps"));
    lstMaps->setUniformItemSizes(true);
    // Mouse events arrive at the list's viewport, not at the list itself, so the viewport is
    // watched for clicks and the list for keys.
    lstMaps->viewport()->installEventFilter(this);
    lstMaps->installEventFilter(this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), frame);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    box->addWidget(lblCaption);
    box->addWidget(txtFilter);
    box->addWidget(lstMaps, 1);
    box->addWidget(btnCancel, 0, Qt::AlignRight);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Focusing the dialog puts the focus in the filter box.
    setFocusProxy(txtFilter);
    txtFilter->setFocus();
}

void fMenu::setEntries(const core::gamedata::NameList& list) {
    m_names = list.Names;
    m_shownTexts.clear();
    m_shownTexts.reserve(m_names.size());
    m_allEntries.clear();
    m_allEntries.reserve(static_cast<qsizetype>(m_names.size()));
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        std::string shown = m_names[i];
        const std::string_view format = core::gamedata::formatOf(list, i);
        if (!format.empty()) shown += "  [" + std::string(format) + "]";
        m_allEntries.push_back(QString::fromStdString(shown));
        m_shownTexts.push_back(std::move(shown));
    }
    // Clearing with signals blocked and then calling applyFilter once fills the list exactly once,
    // even when the box was already empty and textChanged would never fire.
    txtFilter->blockSignals(true);
    txtFilter->clear();
    txtFilter->blockSignals(false);
    applyFilter(QString());
}

void fMenu::applyFilter(const QString& typed) {
    m_rows = core::gamedata::filterList(m_shownTexts, typed.toStdString());
    lstMaps->clear();
    // When every entry passes, m_allEntries is added whole instead of being copied row by row.
    if (m_rows.size() == m_shownTexts.size()) {
        lstMaps->addItems(m_allEntries);
    } else {
        QStringList shown;
        shown.reserve(static_cast<qsizetype>(m_rows.size()));
        for (std::size_t row : m_rows) shown.push_back(m_allEntries[static_cast<qsizetype>(row)]);
        lstMaps->addItems(shown);
    }
    // The first row is made current, so choose has a row even before the list is touched.
    if (lstMaps->count() > 0) lstMaps->setCurrentRow(0);
}

int fMenu::preferredWidth() const {
    const int widest = std::max(widestEntry(lstMaps->font(), m_allEntries),
                                QFontMetrics(lblCaption->font()).horizontalAdvance(windowTitle()));
    const int scrollBar = lstMaps->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstMaps);
    // Item margins on both sides of the text, the list's frame, the window's frame and padding.
    const int edges = 2 * 4 + 2 * lstMaps->frameWidth() + scrollBar + 2 * (Padding + 2);
    return std::max(MinimumWidth, widest + edges);
}

int fMenu::rowHeight() const {
    // Takes whichever is larger: the first row's own hint or the font height plus two.
    return std::max(lstMaps->sizeHintForRow(0), QFontMetrics(lstMaps->font()).height() + 2);
}

int fMenu::chromeHeight() const {
    // Three gaps of the box layout's spacing of 4 lie between its four widgets.
    const int spacing = 4 * 3;
    return 2 * (Padding + 2) + lblCaption->sizeHint().height() + txtFilter->sizeHint().height() +
           btnCancel->sizeHint().height() + spacing + 2 * lstMaps->frameWidth();
}

void fMenu::choose() {
    const int row = lstMaps->currentRow();
    // Catches -1 (no current row) and any row outside m_rows.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
        m_result = ui::PopupNoReturnValue;
    } else {
        // The name comes from m_names through m_rows, so the result never carries the format
        // suffix shown in the list.
        m_result = QString::fromStdString(m_names[m_rows[static_cast<std::size_t>(row)]]);
    }
    accept();
}

bool fMenu::filterKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the filter box always picks the first remaining entry, whatever row was
        // current.
        if (lstMaps->count() > 0) {
            lstMaps->setCurrentRow(0);
            choose();
        }
        return true;
    case Qt::Key_Escape:
        // The first Escape clears the filter; an Escape in an empty box closes the popup.
        if (!txtFilter->text().isEmpty()) {
            txtFilter->clear();
        } else {
            reject();
        }
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (lstMaps->count() > 0) {
            lstMaps->setFocus(Qt::TabFocusReason);
            lstMaps->setCurrentRow(0);
        }
        return true;
    default: return false;
    }
}

bool fMenu::listKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // In the list, Space chooses as Enter does.
    case Qt::Key_Space: choose(); return true;
    case Qt::Key_Escape:
        if (!txtFilter->text().isEmpty()) {
            txtFilter->clear();
            txtFilter->setFocus(Qt::OtherFocusReason);
        } else {
            reject();
        }
        return true;
    case Qt::Key_Up:
        // Up on the first row (or with no current row) goes back to the filter box; on other rows
        // the list moves as usual.
        if (lstMaps->currentRow() <= 0) {
            txtFilter->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    // Backspace in the list removes the filter's last character.
    case Qt::Key_Backspace:
        txtFilter->setFocus(Qt::OtherFocusReason);
        txtFilter->backspace();
        return true;
    default: break;
    }
    // Typing in the list goes on filtering.
    const QString text = key->text();
    const bool command = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Printable keys without Ctrl, Alt or Meta move to the filter box and go on narrowing the
    // list.
    if (!command && !text.isEmpty() && text.at(0).isPrint()) {
        txtFilter->setFocus(Qt::OtherFocusReason);
        txtFilter->insert(text);
        return true;
    }
    return false;
}

bool fMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstMaps->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Released over an empty part of the list: no choice, like Cancel.
        QListWidgetItem* item = lstMaps->itemAt(me->position().toPoint());
        if (item == nullptr) {
            reject();
        } else {
            lstMaps->setCurrentItem(item);
            choose();
        }
        // The release is swallowed in both cases, so the list never handles it after the dialog
        // has closed.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtFilter) return filterKey(key);
        if (watched == lstMaps) return listKey(key);
    }
    return QDialog::eventFilter(watched, event);
}
