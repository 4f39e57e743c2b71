#include "nodes/nodescheduler.h"

#include "nodes/node.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

NodeScheduler::NodeScheduler(QWidget *parent)
    : QDialog(parent), _nodeTitleField(new QLabel(this)),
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

void NodeScheduler::setMyNode(Node *node)
{
    _myNode = node;
    if (!node)
        return;
    _nodeTitleField->setText(QStringLiteral("Scheduled Updating for \"%1\"").arg(node->nodeTitle()));
    _downloadAtStartupButton->setChecked(node->downloadsAtStartup());
    _autoUpdatesButton->setChecked(node->autoUpdates());
    _autoUpdateTimeMenu->setEnabled(node->autoUpdates());
    // A stored code outside the menu shows no item; the node treats it as 5 minutes.
    const int rate = node->autoUpdateRate();
    _autoUpdateTimeMenu->setCurrentIndex(rate >= 0 && rate < _autoUpdateTimeMenu->count() ? rate : -1);
    // The sheet is used again for each node: the keyboard starts at its first
    // control, not wherever it was left the last time.
    _downloadAtStartupButton->setFocus(Qt::OtherFocusReason);
}

void NodeScheduler::setDownloadsAtStartup()
{
    if (_myNode)
        _myNode->setDownloadsAtStartup(_downloadAtStartupButton->isChecked());
}

void NodeScheduler::setAutoUpdatesState()
{
    const bool on = _autoUpdatesButton->isChecked();
    _autoUpdateTimeMenu->setEnabled(on);
    if (_myNode)
        _myNode->setAutoUpdates(on);
}

void NodeScheduler::setAutoUpdateTimer()
{
    const QVariant tag = _autoUpdateTimeMenu->currentData();
    if (_myNode && tag.isValid())
        _myNode->setAutoUpdateRate(tag.toInt());
}

void NodeScheduler::closeSheet()
{
    accept();
}
