// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <QAction>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>

class QActionGroup;
class Services;
class Toolbar;

// One item of a Toolbar: an action that knows its identifier and the longer
// name the customise dialog shows for it. Spaces carry a widget of their own;
// every other item shows as a tool button.
class ToolbarItem : public QWidgetAction
{
    Q_OBJECT

public:
    ToolbarItem(const QString &itemIdentifier, QObject *parent);

    QString itemIdentifier() const { return _itemIdentifier; }
    void setLabel(const QString &label) { setText(label); }
    QString label() const { return text(); }
    void setPaletteLabel(const QString &paletteLabel) { _paletteLabel = paletteLabel; }
    QString paletteLabel() const { return _paletteLabel; }
    void setImage(const QIcon &image) { setIcon(image); }

private:
    QString _itemIdentifier;
    QString _paletteLabel;
};

// What the filler of a Toolbar says of one of its items: the identifier, the
// resource image's name, the label under the button, the longer name the
// customise dialog shows, and whether it stays marked as the current one.
struct ToolbarItemDescription
{
    QString identifier;
    QString image;
    QString label;
    QString paletteLabel;
    bool selectable = false;
};

// A main-window toolbar the user can arrange: its filler describes the items
// it offers and the default arrangement; the standard items (separator, space,
// flexible space, customise) are built here, one selectable item at a time is
// marked, and the arrangement is kept in the settings store under its key.
class Toolbar : public QToolBar
{
    Q_OBJECT

public:
    static const QString SeparatorItemIdentifier;
    static const QString SpaceItemIdentifier;
    static const QString FlexibleSpaceItemIdentifier;
    static const QString CustomizeToolbarItemIdentifier;
    // The picture named `name` among the resources as an item image; an SVG
    // one is drawn at the pixels of each size and screen it is shown at.
    QIcon imageNamed(const QString &name) const;
    // Separator, space and flexible space may stand in a toolbar more than once.
    static bool isRepeatableItemIdentifier(const QString &itemIdentifier);

    // The arrangement is stored under `arrangementKey` in the services'
    // settings, whose name is also the toolbar's identifier; the item images
    // come from their resources. `services` must outlive the toolbar.
    Toolbar(Services &services, StringListSetting arrangementKey, QWidget *parent = nullptr);
    ~Toolbar() override;

    QString identifier() const { return _arrangementKey.key(); }
    // The items offered, in the order the customise dialog lists them.
    void setItemDescriptions(const QList<ToolbarItemDescription> &descriptions);
    // A new user's arrangement, and the one "restore default" brings back.
    void setDefaultItemIdentifiers(const QStringList &itemIdentifiers) { _defaultItemIdentifiers = itemIdentifiers; }
    QStringList defaultItemIdentifiers() const { return _defaultItemIdentifiers; }
    // The described items, then separator, space, flexible space and customise.
    QStringList allowedItemIdentifiers() const;
    QStringList selectableItemIdentifiers() const;
    // A new item for the identifier: a standard one, a described one, or (for
    // an identifier no one knows) one without image or labels.
    std::unique_ptr<ToolbarItem> makeItem(const QString &itemIdentifier);
    void setAllowsUserCustomization(bool allows) { _allowsUserCustomization = allows; }
    bool allowsUserCustomization() const { return _allowsUserCustomization; }
    // With autosave on, the stored arrangement is used when the toolbar is
    // filled and every change the user makes is stored.
    void setAutosavesConfiguration(bool autosaves) { _autosavesConfiguration = autosaves; }
    bool autosavesConfiguration() const { return _autosavesConfiguration; }

    // Fills the toolbar: the stored arrangement, else the default.
    void reloadItems();
    QStringList itemIdentifiers() const { return _itemIdentifiers; }
    // Replaces the items (stored when autosave is on).
    void setItemIdentifiers(const QStringList &itemIdentifiers);
    QList<ToolbarItem *> items() const { return _items; }
    // The shown item of that identifier, or nullptr.
    ToolbarItem *itemWithIdentifier(const QString &itemIdentifier) const;
    // What the customise dialog lists for an identifier: its palette label
    // (the identifier itself when it has none) and its image.
    struct PaletteEntry
    {
        QString label;
        QIcon image;
    };
    PaletteEntry paletteEntryForItemIdentifier(const QString &itemIdentifier);

    // Marks the selectable item of that identifier as the current one.
    void setSelectedItemIdentifier(const QString &itemIdentifier);
    QString selectedItemIdentifier() const { return _selectedItemIdentifier; }

    // Enables or disables the items of that identifier, now and whenever the
    // arrangement changes; items are enabled until told otherwise. The
    // standard items are always enabled.
    void setItemEnabled(const QString &itemIdentifier, bool enabled);

    // Opens the customise dialog (window-modal; answers at once).
    void runCustomizationPalette();
    QDialog *customizationPalette() const { return _palette; }

Q_SIGNALS:
    // An item was clicked.
    void itemTriggered(const QString &itemIdentifier);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    static QStringList withoutRepeatedItems(const QStringList &itemIdentifiers);
    void clearItems();
    void addItemForIdentifier(const QString &itemIdentifier);
    ToolbarItem *makeStandardItem(const QString &itemIdentifier);
    void applyItemEnabling();
    void storeConfiguration() const;

    Services &_services;
    StringListSetting _arrangementKey;
    QList<ToolbarItemDescription> _descriptions;
    QStringList _defaultItemIdentifiers;
    QSet<QString> _disabledItemIdentifiers;
    bool _allowsUserCustomization = false;
    bool _autosavesConfiguration = false;
    QStringList _itemIdentifiers;
    // The shown items and their action group belong to one owner, replaced
    // whenever the arrangement is rebuilt.
    std::unique_ptr<QObject> _arrangement;
    QList<ToolbarItem *> _items;
    QActionGroup *_selectableGroup = nullptr;
    QString _selectedItemIdentifier;
    QDialog *_palette = nullptr;
};
