#include "gui/launch/OptionPanel.h"

#include "gui/launch/Int16Validator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace {

constexpr int NumberBoxWidth = 64;

} // namespace

OptionPanel::OptionPanel(QGroupBox* frame) : QObject(frame), m_frame(frame) {}

void OptionPanel::load(const core::launch::OptionSnapshot& s) {
    {
        // The controls only, not their inner parts: a list's model or a text box's document
        // must still tell their views about the new contents.
        const QList<QWidget*> controls = m_frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::vector<QSignalBlocker> blocked;
        blocked.reserve(static_cast<std::size_t>(controls.size()) + 1);
        blocked.emplace_back(this);
        for (QWidget* w : controls) blocked.emplace_back(w);
        showState(s);
    }
    applyEnabling(core::launch::EnabledControls(s));
}

QString OptionPanel::indexed(const char* name, std::size_t index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QCheckBox* OptionPanel::checkBox(const char* caption, const QString& name) const {
    return named(new QCheckBox(QString::fromLatin1(caption), m_frame), name);
}

QLineEdit* OptionPanel::lineEdit(const QString& name) const { return named(new QLineEdit(m_frame), name); }

QLineEdit* OptionPanel::numberBox(const QString& name, bool int16Field) const {
    QLineEdit* box = lineEdit(name);
    box->setFixedWidth(NumberBoxWidth);
    if (int16Field) box->setValidator(new Int16Validator(box));
    return box;
}

// Every row as high as a text box, so rows of plain check boxes keep the rhythm of the
// rows that hold a value.
QGridLayout* OptionPanel::panelGrid(int rows) const {
    auto* grid = new QGridLayout(m_frame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const int rowHeight = QLineEdit().sizeHint().height();
    for (int row = 0; row < rows; ++row) grid->setRowMinimumHeight(row, rowHeight);
    return grid;
}

QHBoxLayout* OptionPanel::valueRow(QCheckBox* box, QWidget* value, int labelWidth) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    box->setMinimumWidth(labelWidth);
    row->addWidget(box);
    row->addWidget(value);
    row->addStretch(1);
    return row;
}

int OptionPanel::captionWidth(std::initializer_list<const char*> captions) const {
    int width = 0;
    for (const char* c : captions) width = std::max(width, m_frame->fontMetrics().horizontalAdvance(QString::fromLatin1(c)));
    return width + 28; // the check box indicator and its gap
}

int OptionPanel::boxValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

std::string OptionPanel::textOf(const QLineEdit* box) { return box->text().toStdString(); }

void OptionPanel::showText(QLineEdit* box, const std::string& text) {
    // An unchanged text keeps its cursor and undo history.
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown) box->setText(shown);
}
