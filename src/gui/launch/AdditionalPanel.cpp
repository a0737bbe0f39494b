/*
 * Fills the given group box with a one-line command-line field and a multi-line box for additional
 * commands, and reports each edit by its field name through announce. showState and store move
 * both values between the widgets and an OptionSnapshot. The commands text is kept in the snapshot
 * with CRLF line ends and shown in the box with plain line feeds.
 */
#include "gui/launch/AdditionalPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

AdditionalPanel::AdditionalPanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("AdditionalPanel"));
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(12, 10, 12, 10);
    box->setSpacing(4);
    txtAdditionalArgs = lineEdit(QStringLiteral("txtAdditionalArgs"));
    txtAddCfg = named(new QPlainTextEdit(frame), QStringLiteral("txtAddCfg"));
    // No wrapping keeps each command on its own visible line; Tab moves the focus instead of
    // inserting a tab.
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
    // Stretch 1 gives the commands box all the panel's leftover height.
    box->addWidget(txtAddCfg, 1);

    connect(txtAdditionalArgs, &QLineEdit::textChanged, this, &AdditionalPanel::txtAdditionalArgs_Change);
    connect(txtAddCfg, &QPlainTextEdit::textChanged, this, &AdditionalPanel::txtAddCfg_Change);
}

void AdditionalPanel::txtAdditionalArgs_Change() { announce(QStringLiteral("txtAdditionalArgs")); }

void AdditionalPanel::txtAddCfg_Change() { announce(QStringLiteral("txtAddCfg")); }

QString AdditionalPanel::addCfgText() const {
    // toRawText keeps no-break spaces, which toPlainText would turn into plain ones.
    QString t = txtAddCfg->document()->toRawText();
    // Block and line separators from the document first become \n, and then every \n becomes \r\n;
    // for example "a", a paragraph separator, then "b" gives "a\r\nb".
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void AdditionalPanel::showState(const core::launch::OptionSnapshot& s) {
    showText(txtAdditionalArgs, s.txtAdditionalArgs);
    QString shown = QString::fromStdString(s.txtAddCfg);
    // Turns the stored CRLF pairs back into line feeds for display; a lone \r is left as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtAddCfg->setPlainText(shown);
}

void AdditionalPanel::store(core::launch::OptionSnapshot& s) const {
    s.txtAdditionalArgs = textOf(txtAdditionalArgs);
    s.txtAddCfg = addCfgText().toStdString();
}

// Option state enables or disables nothing in this panel.
void AdditionalPanel::applyEnabling(const core::launch::OptionEnabling&) {}
