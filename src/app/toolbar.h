#pragma once

#include <QAction>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidgetAction>

class QActionGroup;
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

// What a Toolbar asks of the object that fills it.
class ToolbarDelegate
{
public:
    virtual ~ToolbarDelegate() = default;

    // A new item for the identifier; the toolbar takes it over.
    virtual ToolbarItem *itemForItemIdentifier(Toolbar *toolbar, const QString &itemIdentifier,
                                               bool willBeInsertedIntoToolbar) = 0;
    virtual QStringList toolbarDefaultItemIdentifiers(Toolbar *toolbar) const = 0;
    virtual QStringList toolbarAllowedItemIdentifiers(Toolbar *toolbar) const = 0;
    virtual QStringList toolbarSelectableItemIdentifiers(Toolbar *toolbar) const = 0;
    virtual bool validateToolbarItem(ToolbarItem *item) const = 0;
};

// A main-window toolbar the user can arrange: items come from the delegate by
// identifier, the standard items (separator, space, flexible space, customise)
// are built here, one selectable item at a time is marked, and the arrangement
// is kept in the settings store under the toolbar's identifier.
class Toolbar : public QToolBar
{
    Q_OBJECT

public:
    static const QString SeparatorItemIdentifier;
    static const QString SpaceItemIdentifier;
    static const QString FlexibleSpaceItemIdentifier;
    static const QString CustomizeToolbarItemIdentifier;
    // The picture named `name` as an item image; an SVG one is drawn at the
    // pixels of each size and screen it is shown at.
    static QIcon imageNamed(const QString &name);
    // Separator, space and flexible space may stand in a toolbar more than once.
    static bool isRepeatableItemIdentifier(const QString &itemIdentifier);

    explicit Toolbar(const QString &identifier, QWidget *parent = nullptr);

    QString identifier() const { return _identifier; }
    void setDelegate(ToolbarDelegate *delegate) { _delegate = delegate; }
    ToolbarDelegate *delegate() const { return _delegate; }
    void setAllowsUserCustomization(bool allows) { _allowsUserCustomization = allows; }
    bool allowsUserCustomization() const { return _allowsUserCustomization; }
    // With autosave on, the stored arrangement is used when the toolbar is
    // filled and every change the user makes is stored.
    void setAutosavesConfiguration(bool autosaves) { _autosavesConfiguration = autosaves; }
    bool autosavesConfiguration() const { return _autosavesConfiguration; }

    // Fills the toolbar: the stored arrangement, else the delegate's default.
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

    // Asks the delegate again which items are enabled.
    void validateVisibleItems();

    // Opens the customise dialog (window-modal; answers at once).
    void runCustomizationPalette();
    QDialog *customizationPalette() const { return _palette; }

Q_SIGNALS:
    // An item was clicked.
    void itemTriggered(ToolbarItem *item);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    static QStringList withoutRepeatedItems(const QStringList &itemIdentifiers);
    void clearItems();
    void addItemForIdentifier(const QString &itemIdentifier);
    ToolbarItem *makeStandardItem(const QString &itemIdentifier);
    void storeConfiguration() const;
    QString configurationKey() const;

    QString _identifier;
    ToolbarDelegate *_delegate = nullptr;
    bool _allowsUserCustomization = false;
    bool _autosavesConfiguration = false;
    QStringList _itemIdentifiers;
    QList<ToolbarItem *> _items;
    QActionGroup *_selectableGroup = nullptr;
    QString _selectedItemIdentifier;
    QDialog *_palette = nullptr;
};
