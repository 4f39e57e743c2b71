// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/nodescheduler.h"

#include "nodes/node.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

NodeScheduler::NodeScheduler(QWidget *parent)
    : QDialog(parent), _nodeTitleField(new QLabel(this)), _sectionNoteField(new QLabel(this)),
      _downloadAtStartupButton(new QCheckBox(tr("Download at startup"), this)),
      _autoUpdatesButton(new QCheckBox(tr("Update automatically"), this)), _autoUpdateTimeMenu(new QComboBox(this)),
      _closeButton(new QPushButton(tr("Close"), this))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Scheduled Updating"));

    // One item per rate code, in code order; the tag is the code.
    const std::array<QString, 8> intervals = {tr("5 minutes"), tr("10 minutes"), tr("30 minutes"), tr("1 hour"),
                                              tr("2 hours"),   tr("6 hours"),    tr("12 hours"),   tr("24 hours")};
    for (int tag = 0; tag < static_cast<int>(intervals.size()); ++tag)
        _autoUpdateTimeMenu->addItem(intervals[static_cast<size_t>(tag)], tag);

    // The node's title is text, even where it looks like markup.
    _nodeTitleField->setTextFormat(Qt::PlainText);
    QFont titleFont = _nodeTitleField->font();
    titleFont.setBold(true);
    _nodeTitleField->setFont(titleFont);
    _nodeTitleField->setWordWrap(true);

    auto *intervalRow = new QFormLayout;
    intervalRow->addRow(tr("Every:"), _autoUpdateTimeMenu);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(_closeButton, QDialogButtonBox::AcceptRole);
    _closeButton->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_nodeTitleField);
    layout->addWidget(_sectionNoteField);
    _sectionNoteField->setWordWrap(true);
    _sectionNoteField->hide();
    layout->addWidget(_downloadAtStartupButton);
    layout->addWidget(_autoUpdatesButton);
    layout->addLayout(intervalRow);
    layout->addWidget(buttons);

    // Only the user's own changes reach the node: showing a node sets the
    // controls without these firing.
    connect(_downloadAtStartupButton, &QCheckBox::clicked, this, &NodeScheduler::setDownloadsAtStartup);
    connect(_autoUpdatesButton, &QCheckBox::clicked, this, &NodeScheduler::setAutoUpdatesState);
    connect(_autoUpdateTimeMenu, &QComboBox::activated, this, &NodeScheduler::setAutoUpdateTimer);
    connect(_closeButton, &QPushButton::clicked, this, &NodeScheduler::closeSheet);
}

namespace {

// The widest the sheet's heading makes the sheet, in average characters of
// its font; a longer heading is broken before the item's name instead.
constexpr int kWidestHeading = 72;

// Checked when every node says so, unchecked when none does, half set between.
Qt::CheckState sharedState(const QList<Node *> &nodes, bool (Node::*flag)() const)
{
    const auto on = std::count_if(nodes.cbegin(), nodes.cend(), [flag](const Node *node) { return (node->*flag)(); });
    if (on == 0)
        return Qt::Unchecked;
    return on == nodes.size() ? Qt::Checked : Qt::PartiallyChecked;
}

void showState(QCheckBox *box, Qt::CheckState state)
{
    // Only a mixed section shows the third state; a click settles it.
    box->setTristate(state == Qt::PartiallyChecked);
    box->setCheckState(state);
}

// The state a click has left the box in, settled to on or off.
bool settledState(QCheckBox *box)
{
    box->setTristate(false);
    return box->checkState() != Qt::Unchecked;
}

} // namespace

void NodeScheduler::setMyNode(Node *node)
{
    _myNode = node;
    _sectionNodes.clear();
    if (!node)
        return;
    _sectionNoteField->hide();
    showSchedule(node->nodeTitle(), {node});
}

void NodeScheduler::showHeading(const QString &heading, const QString &name)
{
    // A heading wrapped where the label happens to end splits the quoted
    // name; the sheet grows to hold it on one line, or the name starts a line
    // of its own.
    const QFontMetrics metrics(_nodeTitleField->font());
    const int widest = kWidestHeading * metrics.averageCharWidth();
    const int oneLine = metrics.horizontalAdvance(heading);
    QString shown = heading;
    if (oneLine > widest) {
        const qsizetype quote = heading.lastIndexOf(name) - 1;
        if (quote > 0 && heading.at(quote - 1) == u' ')
            shown[quote - 1] = u'\n';
    }
    _nodeTitleField->setText(shown);
    _nodeTitleField->setMinimumWidth(std::min(oneLine, widest));
}

void NodeScheduler::setSectionNodes(const QString &sectionName, const QList<Node *> &nodes)
{
    _myNode = nullptr;
    _sectionNodes = nodes;
    _sectionNoteField->setText(tr("Each change applies to all %n items of this section.", nullptr, int(nodes.size())));
    _sectionNoteField->setVisible(true);
    showSchedule(sectionName, nodes);
}

void NodeScheduler::showSchedule(const QString &title, const QList<Node *> &nodes)
{
    showHeading(tr("Scheduled Updating for \"%1\"").arg(title), title);
    showState(_downloadAtStartupButton, sharedState(nodes, &Node::downloadsAtStartup));
    const Qt::CheckState updates = sharedState(nodes, &Node::autoUpdates);
    showState(_autoUpdatesButton, updates);
    _autoUpdateTimeMenu->setEnabled(updates != Qt::Unchecked);
    // A stored code outside the menu shows no item, and so do rates that
    // differ; the node treats such a code as 5 minutes.
    const int rate = nodes.isEmpty() ? -1 : nodes.first()->autoUpdateRate();
    const bool shared =
        std::all_of(nodes.cbegin(), nodes.cend(), [rate](const Node *node) { return node->autoUpdateRate() == rate; });
    _autoUpdateTimeMenu->setCurrentIndex(shared && rate >= 0 && rate < _autoUpdateTimeMenu->count() ? rate : -1);
    // The sheet is used again for each node: the keyboard starts at its first
    // control, not wherever it was left the last time.
    _downloadAtStartupButton->setFocus(Qt::OtherFocusReason);
}

QList<Node *> NodeScheduler::targets() const
{
    return _myNode ? QList<Node *>{_myNode} : _sectionNodes;
}

void NodeScheduler::setDownloadsAtStartup()
{
    const bool on = settledState(_downloadAtStartupButton);
    for (Node *node : targets())
        node->setDownloadsAtStartup(on);
    Q_EMIT scheduleChanged();
}

void NodeScheduler::setAutoUpdatesState()
{
    const bool on = settledState(_autoUpdatesButton);
    _autoUpdateTimeMenu->setEnabled(on);
    for (Node *node : targets())
        node->setAutoUpdates(on);
    Q_EMIT scheduleChanged();
}

void NodeScheduler::setAutoUpdateTimer()
{
    const QVariant tag = _autoUpdateTimeMenu->currentData();
    if (!tag.isValid())
        return;
    for (Node *node : targets())
        node->setAutoUpdateRate(tag.toInt());
    Q_EMIT scheduleChanged();
}

void NodeScheduler::closeSheet()
{
    accept();
}
