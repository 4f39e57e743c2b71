// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolbar.h"

#include "app/toolbarcustomizer.h"
#include "platform/services.h"
#include "support/accessibility.h"
#include "support/svgicon.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <memory>

// These texts are also what a stored arrangement contains. If one changed, arrangements stored
// earlier would name an item no one knows, which shows as an empty one.
const QString Toolbar::SeparatorItemIdentifier = QStringLiteral("Separator");
const QString Toolbar::SpaceItemIdentifier = QStringLiteral("Space");
const QString Toolbar::FlexibleSpaceItemIdentifier = QStringLiteral("FlexibleSpace");
const QString Toolbar::CustomizeToolbarItemIdentifier = QStringLiteral("Customize");

namespace {
constexpr int kSpaceWidth = 24;
constexpr int kIconSize = 32;

} // namespace

QIcon Toolbar::imageNamed(const QString &name) const
{
    return SvgIcon::fromFile(_services.resources().imagePath(name));
}

ToolbarItem::ToolbarItem(const QString &itemIdentifier, QObject *parent)
    : QWidgetAction(parent), _itemIdentifier(itemIdentifier)
{
}

bool Toolbar::isRepeatableItemIdentifier(const QString &itemIdentifier)
{
    return itemIdentifier == SeparatorItemIdentifier || itemIdentifier == SpaceItemIdentifier ||
           itemIdentifier == FlexibleSpaceItemIdentifier;
}

Toolbar::Toolbar(Services &services, StringListSetting arrangementKey, QWidget *parent)
    : QToolBar(parent), _services(services), _arrangementKey(arrangementKey)
{
    // Makes the items' owner and the action group, so that setSelectedItemIdentifier() has a group
    // to work on even before the toolbar is first filled.
    clearItems();
    setObjectName(identifier());
    setWindowTitle(tr("Toolbar"));
    setMovable(false);
    Accessibility::nameOverflowButton(this);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(kIconSize, kIconSize));
    // Our own menu replaces the main window's list of bars to show or hide.
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

Toolbar::~Toolbar()
{
    // The items leave the bar before their owner takes them away.
    clear();
}

void Toolbar::setItemDescriptions(const QList<ToolbarItemDescription> &descriptions)
{
    // Items already shown keep their old image and labels: descriptions are read when an item is
    // made, so a change shows after reloadItems() or setItemIdentifiers().
    _descriptions = descriptions;
}

QStringList Toolbar::allowedItemIdentifiers() const
{
    QStringList identifiers;
    for (const ToolbarItemDescription &description : _descriptions)
        identifiers.append(description.identifier);
    identifiers << SeparatorItemIdentifier << SpaceItemIdentifier << FlexibleSpaceItemIdentifier
                << CustomizeToolbarItemIdentifier;
    return identifiers;
}

QStringList Toolbar::selectableItemIdentifiers() const
{
    QStringList identifiers;
    for (const ToolbarItemDescription &description : _descriptions) {
        if (description.selectable)
            identifiers.append(description.identifier);
    }
    return identifiers;
}

// Rebuilds the items without storing anything, so showing the default arrangement does not turn it
// into a stored one.
void Toolbar::reloadItems()
{
    QStringList arrangement = _defaultItemIdentifiers;
    // What counts is whether a value is stored, not whether its list has entries: a stored empty
    // list gives an empty toolbar, not the default one.
    if (_autosavesConfiguration && _services.settings().hasStoredValue(_arrangementKey.key()))
        arrangement = withoutRepeatedItems(_arrangementKey.read(_services.settings()));
    clearItems();
    _itemIdentifiers = arrangement;
    for (const QString &itemIdentifier : arrangement)
        addItemForIdentifier(itemIdentifier);
    // The items are new, unmarked and enabled, so the remembered selection and the disabled
    // identifiers have to be applied to them again.
    setSelectedItemIdentifier(_selectedItemIdentifier);
    applyItemEnabling();
}

// An arrangement edited by hand may name an item twice; the customize dialog
// never does, and the toolbar shows each item once, where it first stands.
QStringList Toolbar::withoutRepeatedItems(const QStringList &itemIdentifiers)
{
    // For example, Separator, A, Separator, A becomes Separator, A, Separator: the second A goes,
    // while the repeated separator stays.
    QStringList kept;
    for (const QString &itemIdentifier : itemIdentifiers) {
        if (isRepeatableItemIdentifier(itemIdentifier) || !kept.contains(itemIdentifier))
            kept.append(itemIdentifier);
    }
    return kept;
}

void Toolbar::setItemIdentifiers(const QStringList &itemIdentifiers)
{
    // The list is shown as given, without the pass through withoutRepeatedItems() that a stored
    // arrangement gets.
    clearItems();
    _itemIdentifiers = itemIdentifiers;
    for (const QString &itemIdentifier : itemIdentifiers)
        addItemForIdentifier(itemIdentifier);
    setSelectedItemIdentifier(_selectedItemIdentifier);
    applyItemEnabling();
    if (_autosavesConfiguration)
        storeConfiguration();
}

void Toolbar::clearItems()
{
    // The bar and the list let go of the items before the owner is replaced below, which deletes
    // them; otherwise both would hold dangling pointers.
    clear();
    _items.clear();
    // The old items and their group go with their owner.
    _arrangement = std::make_unique<QObject>();
    _selectableGroup = new QActionGroup(_arrangement.get());
    _selectableGroup->setExclusive(true);
}

void Toolbar::addItemForIdentifier(const QString &itemIdentifier)
{
    // An identifier no one knows still holds its place, as an empty item.
    ToolbarItem *item = makeItem(itemIdentifier).release();
    // makeItem() parents the item to the toolbar. Moving it to the current owner is what lets
    // clearItems() delete it with the rest of the arrangement.
    item->setParent(_arrangement.get());
    if (selectableItemIdentifiers().contains(itemIdentifier)) {
        item->setCheckable(true);
        _selectableGroup->addAction(item);
    }
    // This covers the standard items too: a click on Customize first opens the dialog, through the
    // connection made in makeStandardItem(), and then emits itemTriggered.
    connect(item, &QAction::triggered, this, [this, itemIdentifier] { Q_EMIT itemTriggered(itemIdentifier); });
    _items.append(item);
    addAction(item);
}

std::unique_ptr<ToolbarItem> Toolbar::makeItem(const QString &itemIdentifier)
{
    // Standard identifiers are tried first, so a description that uses one of them has no effect
    // here.
    if (ToolbarItem *standard = makeStandardItem(itemIdentifier))
        return std::unique_ptr<ToolbarItem>(standard);
    // The item has both a parent and a unique_ptr. Deleting it through the pointer also takes it
    // off the toolbar's children, so it is not deleted twice.
    auto item = std::make_unique<ToolbarItem>(itemIdentifier, this);
    for (const ToolbarItemDescription &description : _descriptions) {
        if (description.identifier == itemIdentifier) {
            item->setImage(imageNamed(description.image));
            item->setLabel(description.label);
            item->setPaletteLabel(description.paletteLabel);
            item->setToolTip(description.paletteLabel);
            break;
        }
    }
    return item;
}

// Returns nullptr for an identifier that is not standard, which sends makeItem() on to the
// descriptions.
ToolbarItem *Toolbar::makeStandardItem(const QString &itemIdentifier)
{
    if (itemIdentifier == SeparatorItemIdentifier) {
        auto *item = new ToolbarItem(itemIdentifier, this);
        item->setSeparator(true);
        item->setPaletteLabel(tr("Separator"));
        // A widget action gets no separator of the toolbar's own, but an empty
        // button that a screen reader announces without a name: a line instead.
        auto *line = new QFrame;
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        // The action takes ownership of the widget. Having a default widget is also how
        // applyItemEnabling() recognises the spaces.
        item->setDefaultWidget(line);
        return item;
    }
    if (itemIdentifier == SpaceItemIdentifier || itemIdentifier == FlexibleSpaceItemIdentifier) {
        auto *item = new ToolbarItem(itemIdentifier, this);
        auto *space = new QWidget;
        if (itemIdentifier == SpaceItemIdentifier) {
            space->setFixedWidth(kSpaceWidth);
            item->setPaletteLabel(tr("Space"));
        } else {
            // Takes the width the other items leave over, which pushes those after it towards the
            // far end; the plain space stays at kSpaceWidth.
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            item->setPaletteLabel(tr("Flexible Space"));
        }
        item->setDefaultWidget(space);
        return item;
    }
    if (itemIdentifier == CustomizeToolbarItemIdentifier) {
        auto *item = new ToolbarItem(itemIdentifier, this);
        item->setLabel(tr("Customize"));
        item->setPaletteLabel(tr("Customize"));
        item->setToolTip(tr("Customize Toolbar"));
        item->setImage(imageNamed(QStringLiteral("ToolbarCustomize")));
        connect(item, &QAction::triggered, this, &Toolbar::runCustomizationPalette);
        return item;
    }
    return nullptr;
}

ToolbarItem *Toolbar::itemWithIdentifier(const QString &itemIdentifier) const
{
    // For an identifier that stands more than once, such as a space, this gives the first one.
    for (ToolbarItem *item : _items) {
        if (item->itemIdentifier() == itemIdentifier)
            return item;
    }
    return nullptr;
}

Toolbar::PaletteEntry Toolbar::paletteEntryForItemIdentifier(const QString &itemIdentifier)
{
    // A temporary item, built only to read its label and icon and deleted on return; it is never
    // added to the bar.
    const std::unique_ptr<ToolbarItem> item = makeItem(itemIdentifier);
    return {item->paletteLabel().isEmpty() ? itemIdentifier : item->paletteLabel(), item->icon()};
}

void Toolbar::setSelectedItemIdentifier(const QString &itemIdentifier)
{
    // Remembered even when no shown item has this identifier, so that the mark appears once an
    // arrangement brings the item in. A click moves the mark within the group but leaves this
    // value alone.
    _selectedItemIdentifier = itemIdentifier;
    // The cast relies on the group holding nothing but the ToolbarItems that
    // addItemForIdentifier() puts there. An identifier outside the group leaves every item
    // unmarked.
    for (QAction *action : _selectableGroup->actions())
        action->setChecked(static_cast<ToolbarItem *>(action)->itemIdentifier() == itemIdentifier);
}

void Toolbar::setItemEnabled(const QString &itemIdentifier, bool enabled)
{
    // Only disabled identifiers are kept, whether or not their items are shown, so an item added
    // later starts in the right state.
    if (enabled)
        _disabledItemIdentifiers.remove(itemIdentifier);
    else
        _disabledItemIdentifiers.insert(itemIdentifier);
    applyItemEnabling();
}

void Toolbar::applyItemEnabling()
{
    for (ToolbarItem *item : _items) {
        // Skips the separator, the spaces and Customize, so that these stay enabled even if their
        // identifier is in the disabled set.
        if (!item->isSeparator() && !item->defaultWidget() && item->itemIdentifier() != CustomizeToolbarItemIdentifier)
            item->setEnabled(!_disabledItemIdentifiers.contains(item->itemIdentifier()));
    }
}

void Toolbar::runCustomizationPalette()
{
    // Checked here as well as in contextMenuEvent(), because a Customize item in the bar leads
    // here directly.
    if (!_allowsUserCustomization)
        return;
    // Made on first use and kept for later calls. It belongs to the toolbar's parent, or to the
    // toolbar itself when there is none.
    if (!_palette)
        _palette = new ToolbarCustomizer(this, parentWidget() ? parentWidget() : this);
    static_cast<ToolbarCustomizer *>(_palette)->showFromToolbar();
}

void Toolbar::contextMenuEvent(QContextMenuEvent *event)
{
    if (!_allowsUserCustomization)
        return;
    QMenu menu(this);
    menu.addAction(tr("Customize Toolbar…"), this, &Toolbar::runCustomizationPalette);
    menu.exec(event->globalPos());
}

void Toolbar::storeConfiguration() const
{
    // The same key that reloadItems() reads. Identifiers no one knows are written as well, so they
    // keep their place in the arrangement.
    _arrangementKey.write(_services.settings(), _itemIdentifiers);
}
