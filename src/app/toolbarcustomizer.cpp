// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolbarcustomizer.h"

#include "app/toolbar.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// Lets the user rearrange a toolbar through two lists, with the toolbar itself holding the
// arrangement. The add, remove and move commands read the identifiers off the right-hand list,
// alter that copy and pass it to applyArrangement, which gives it to the toolbar and rebuilds both
// lists from what the toolbar then reports. The rows are thus thrown away at each change, and only
// the identifier stored under kIdentifierRole ties a row to its item. Selection changes and
// rebuilds both end in updateButtons.
constexpr int kIdentifierRole = Qt::UserRole;
constexpr int kIconSize = 24;

// Items without a picture (separator, spaces) keep their text in line with the rest.
QIcon imageOrBlank(const QIcon &image)
{
    if (!image.isNull())
        return image;
    // A null icon would take up no room and let the label slide left, so a transparent picture of
    // the full icon size stands in.
    QPixmap blank(kIconSize, kIconSize);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}
} // namespace

ToolbarCustomizer::ToolbarCustomizer(Toolbar *toolbar, QWidget *parent)
    : QDialog(parent), _toolbar(toolbar), _available(new QListWidget(this)), _current(new QListWidget(this)),
      _addButton(new QPushButton(tr("&Add"), this)), _removeButton(new QPushButton(tr("&Remove"), this)),
      _upButton(new QPushButton(tr("Move &Up"), this)), _downButton(new QPushButton(tr("Move &Down"), this))
{
    setWindowTitle(tr("Customize Toolbar"));
    setWindowModality(Qt::WindowModal);
    for (QListWidget *list : {_available, _current}) {
        list->setIconSize(QSize(kIconSize, kIconSize));
        // Lets the view measure one row for all, which holds because each row has an icon of the
        // same size.
        list->setUniformItemSizes(true);
    }

    auto *restoreButton = new QPushButton(tr("Restore De&fault"), this);
    auto *doneButton = new QPushButton(tr("Done"), this);
    // Return closes the dialog; nothing is left to confirm, as each change has already been
    // applied.
    doneButton->setDefault(true);

    connect(_addButton, &QPushButton::clicked, this, &ToolbarCustomizer::addSelectedItem);
    connect(_removeButton, &QPushButton::clicked, this, &ToolbarCustomizer::removeSelectedItem);
    connect(_upButton, &QPushButton::clicked, this, [this] { moveSelectedItem(-1); });
    connect(_downButton, &QPushButton::clicked, this, [this] { moveSelectedItem(1); });
    connect(restoreButton, &QPushButton::clicked, this, &ToolbarCustomizer::restoreDefault);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::close);
    connect(_available, &QListWidget::itemSelectionChanged, this, &ToolbarCustomizer::updateButtons);
    connect(_current, &QListWidget::itemSelectionChanged, this, &ToolbarCustomizer::updateButtons);
    connect(_available, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizer::addSelectedItem);
    connect(_current, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizer::removeSelectedItem);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton *button : {_addButton, _removeButton, _upButton, _downButton})
        middle->addWidget(button);
    middle->addStretch();

    auto *grid = new QGridLayout;
    // Each list is named by the label over it.
    auto *availableLabel = new QLabel(tr("Available items:"), this);
    availableLabel->setBuddy(_available);
    auto *currentLabel = new QLabel(tr("Toolbar items:"), this);
    currentLabel->setBuddy(_current);
    // The accessible name drops the colon, so "Toolbar items:" is read out as "Toolbar items".
    // text() returns a copy, so the label on screen keeps its colon.
    for (QLabel *label : {availableLabel, currentLabel})
        label->buddy()->setAccessibleName(label->text().remove(QRegularExpression(QStringLiteral("\\s*:$"))));
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(currentLabel, 0, 2);
    grid->addWidget(_available, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(_current, 1, 2);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(restoreButton);
    bottom->addStretch();
    bottom->addWidget(doneButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    resize(580, 480);
}

void ToolbarCustomizer::showFromToolbar()
{
    // Reads the toolbar afresh at each opening, since the arrangement may have changed while the
    // dialog was closed.
    reloadLists(0);
    show();
    raise();
    activateWindow();
}

void ToolbarCustomizer::reloadLists(int currentRow)
{
    const QStringList present = _toolbar->itemIdentifiers();
    const QStringList allowed = _toolbar->allowedItemIdentifiers();
    const auto fill = [this](QListWidget *list, const QStringList &identifiers) {
        list->clear();
        for (const QString &identifier : identifiers) {
            const Toolbar::PaletteEntry entry = _toolbar->paletteEntryForItemIdentifier(identifier);
            auto *row = new QListWidgetItem(imageOrBlank(entry.image), entry.label, list);
            row->setData(kIdentifierRole, identifier);
        }
    };
    // Taken before fill() clears the list, which deletes the rows. An identifier is kept because a
    // row pointer would dangle.
    const QString availableSelection =
        _available->currentItem() ? _available->currentItem()->data(kIdentifierRole).toString() : QString();
    fill(_available, allowed);
    fill(_current, present);
    // An item already on the toolbar is offered again only if it may repeat.
    for (int row = 0; row < _available->count(); ++row) {
        // A row that may not be added stays listed but disabled. It can still be made current
        // again here, and then Add stays off until another row is chosen.
        QListWidgetItem *item = _available->item(row);
        const QString identifier = item->data(kIdentifierRole).toString();
        if (present.contains(identifier) && !Toolbar::isRepeatableItemIdentifier(identifier))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        if (identifier == availableSelection)
            _available->setCurrentItem(item);
    }
    // The row is clamped because the list may have shrunk: removing the last of five rows asks for
    // row 4, and with four left row 3 is selected. An empty list has no valid range to clamp to.
    if (_current->count() > 0)
        _current->setCurrentRow(qBound(0, currentRow, _current->count() - 1));
    // Called outright because disabling a row changes no selection and so sends no signal.
    updateButtons();
}

QStringList ToolbarCustomizer::currentIdentifiers() const
{
    QStringList identifiers;
    for (int row = 0; row < _current->count(); ++row)
        identifiers.append(_current->item(row)->data(kIdentifierRole).toString());
    return identifiers;
}

void ToolbarCustomizer::applyArrangement(const QStringList &identifiers, int currentRow)
{
    // The toolbar comes first, since reloadLists reads the arrangement back from it.
    _toolbar->setItemIdentifiers(identifiers);
    reloadLists(currentRow);
}

void ToolbarCustomizer::addSelectedItem()
{
    // The flag is tested here as well as in updateButtons, because a double-click or a direct call
    // does not pass through the Add button.
    const QListWidgetItem *chosen = _available->currentItem();
    if (!chosen || !(chosen->flags() & Qt::ItemIsEnabled))
        return;
    QStringList identifiers = currentIdentifiers();
    // In after the selected toolbar item, or at the end.
    const int at = _current->currentRow() >= 0 ? _current->currentRow() + 1 : identifiers.size();
    identifiers.insert(at, chosen->data(kIdentifierRole).toString());
    // The new item becomes the selected one, so repeated additions line up: with row 2 selected
    // the first goes to row 3 and the next to row 4.
    applyArrangement(identifiers, at);
}

void ToolbarCustomizer::removeSelectedItem()
{
    const int row = _current->currentRow();
    if (row < 0)
        return;
    QStringList identifiers = currentIdentifiers();
    identifiers.removeAt(row);
    // The same row number now names the item that followed the removed one, so repeated removal
    // works down the list.
    applyArrangement(identifiers, row);
}

void ToolbarCustomizer::moveSelectedItem(int offset)
{
    const int row = _current->currentRow();
    const int to = row + offset;
    // The row needs its own test: with nothing selected it is -1, and moving down would give 0,
    // which looks like a valid target.
    if (row < 0 || to < 0 || to >= _current->count())
        return;
    QStringList identifiers = currentIdentifiers();
    identifiers.move(row, to);
    applyArrangement(identifiers, to);
}

void ToolbarCustomizer::restoreDefault()
{
    applyArrangement(_toolbar->defaultItemIdentifiers(), 0);
}

void ToolbarCustomizer::updateButtons()
{
    const QListWidgetItem *chosen = _available->currentItem();
    const int row = _current->currentRow();
    _addButton->setEnabled(chosen && (chosen->flags() & Qt::ItemIsEnabled));
    _removeButton->setEnabled(row >= 0);
    _upButton->setEnabled(row > 0);
    _downButton->setEnabled(row >= 0 && row < _current->count() - 1);
}
