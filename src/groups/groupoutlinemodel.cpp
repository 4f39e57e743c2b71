// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/groupoutlinemodel.h"

#include "nodes/domain.h"
#include "nodes/failedstatus.h"
#include "nodes/freshness.h"
#include "nodes/node.h"
#include "nodes/spokenstatus.h"
#include "platform/clock.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

// Turns a group's domains and their nodes into a two-level tree for Qt's views. An index is
// resolved to its item by itemForIndex, and data() then asks nodeData first for whatever depends
// on a node's age, falling back on the item's plain texts. The domains stay in the caller's
// vector, read in place at each call, so whoever changes that vector must call reloadData
// afterwards. A timer repeats refreshAges, because ages change with the clock even when no node
// does.
GroupOutlineModel::GroupOutlineModel(const std::vector<std::unique_ptr<Domain>> &domains, const Clock &clock,
                                     QObject *parent)
    : QAbstractItemModel(parent), _domains(domains), _clock(clock)
{
    auto *ageClock = new QTimer(this);
    ageClock->setInterval(60 * 1000);
    connect(ageClock, &QTimer::timeout, this, &GroupOutlineModel::refreshAges);
    ageClock->start();
}

QString GroupOutlineModel::columnIdentifier(int column)
{
    // These names are for code, not for display, so they stay untranslated. An unknown column
    // gives an empty string, which matches neither comparison in data().
    switch (column) {
    case ItemNameColumn: return QStringLiteral("itemName");
    case NodeStatusColumn: return QStringLiteral("nodeStatus");
    case ItemAgeColumn: return QStringLiteral("itemAge");
    default: return QString();
    }
}

int GroupOutlineModel::rowOfDomain(const Domain *domain) const
{
    for (size_t row = 0; row < _domains.size(); ++row) {
        if (_domains[row].get() == domain)
            return static_cast<int>(row);
    }
    return -1;
}

OutlineItem *GroupOutlineModel::itemForIndex(const QModelIndex &index) const
{
    // An index of another model must be turned away here: its internal pointer would be cast to a
    // Domain below.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    // A pointer means a node's row, counted within that domain; without one the row counts in the
    // domains list itself. The pointer must have been stored as a Domain for this cast to hold.
    if (auto *domain = static_cast<Domain *>(index.internalPointer()))
        return domain->childAtIndex(index.row());
    // The sign is tested first, since a row of -1 cast to size_t would become a huge number.
    if (index.row() < 0 || static_cast<size_t>(index.row()) >= _domains.size())
        return nullptr;
    return _domains[static_cast<size_t>(index.row())].get();
}

QModelIndex GroupOutlineModel::indexForDomain(const Domain *domain, int column) const
{
    const int row = rowOfDomain(domain);
    return row < 0 ? QModelIndex() : createIndex(row, column, nullptr);
}

QModelIndex GroupOutlineModel::indexForNode(const Node *node, int column) const
{
    // Searches domain by domain; a node not found in any of them gives an invalid index.
    for (const std::unique_ptr<Domain> &domain : _domains) {
        const int row = static_cast<int>(domain->nodes().indexOf(node));
        if (row >= 0)
            return createIndex(row, column, domain.get());
    }
    return QModelIndex();
}

void GroupOutlineModel::reloadData()
{
    // Nothing stands between the two calls because the vector has already changed. A reset makes
    // views drop their selection and expansion, so the caller restores the expansion afterwards.
    beginResetModel();
    endResetModel();
}

void GroupOutlineModel::reloadNode(const Node *node)
{
    // The whole row is announced, not just the status, because staleness greys each of its cells.
    // A node not yet added to a domain is passed over.
    const QModelIndex first = indexForNode(node, ItemNameColumn);
    if (first.isValid())
        Q_EMIT dataChanged(first, first.siblingAtColumn(ItemAgeColumn));
}

void GroupOutlineModel::refreshAges()
{
    // Both corners of a dataChanged range must share one parent, hence a signal per domain. With 3
    // nodes it covers rows 0 to 2; an empty domain is skipped, as its last row would be -1.
    for (const std::unique_ptr<Domain> &domain : _domains) {
        const int count = domain->childrenCount();
        if (count > 0)
            Q_EMIT dataChanged(createIndex(0, ItemNameColumn, domain.get()),
                               createIndex(count - 1, ItemAgeColumn, domain.get()));
    }
    Q_EMIT agesRefreshed();
}

QModelIndex GroupOutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks against rowCount and columnCount, so a parent row beyond the list fails here
    // and the subscript below stays in range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, column, nullptr);
    // Only a domain row has children, and its index carries no pointer.
    if (parent.internalPointer())
        return QModelIndex();
    return createIndex(row, column, _domains[static_cast<size_t>(parent.row())].get());
}

QModelIndex GroupOutlineModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    const auto *domain = static_cast<const Domain *>(child.internalPointer());
    // The parent is given in column 0, the only column under which rowCount and hasChildren report
    // children.
    return domain ? indexForDomain(domain) : QModelIndex();
}

int GroupOutlineModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return static_cast<int>(_domains.size());
    if (parent.column() != 0)
        return 0;
    const OutlineItem *item = itemForIndex(parent);
    return item && item->expandable() ? item->childrenCount() : 0;
}

int GroupOutlineModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return ColumnCount;
}

bool GroupOutlineModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !_domains.empty();
    if (parent.column() != 0)
        return false;
    const OutlineItem *item = itemForIndex(parent);
    return item && item->expandable();
}

QVariant GroupOutlineModel::data(const QModelIndex &index, int role) const
{
    const OutlineItem *item = itemForIndex(index);
    if (!item)
        return QVariant();
    // An invalid value means nodeData has no say and the lookup goes on. An empty string is still
    // a valid value, so a node without an age ends here with a blank cell.
    if (item->isNode()) {
        const QVariant freshnessData = nodeData(static_cast<const Node *>(item), index.column(), role);
        if (freshnessData.isValid())
            return freshnessData;
    }
    // Has to come before the general text branch, which would give the bare status symbol as the
    // tooltip.
    if (role == Qt::ToolTipRole && index.column() == NodeStatusColumn)
        return item->isNode() ? statusToolTip(static_cast<const Node *>(item)) : QVariant();
    // A screen reader says a word for the symbol the column shows; a section's
    // row has no status to say.
    if (role == Qt::AccessibleTextRole && index.column() == NodeStatusColumn)
        return item->isNode() ? QVariant(spokenStatus(item->itemStatus())) : QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const QString identifier = columnIdentifier(index.column());
        if (identifier == QLatin1String("itemName"))
            return item->itemName();
        if (identifier == QLatin1String("nodeStatus"))
            return item->itemStatus();
        // Only a domain's age cell gets this far; a node's was answered by nodeData.
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole && index.column() == NodeStatusColumn)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role == Qt::TextAlignmentRole && index.column() == ItemAgeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

// The age column, and the grey and the reason of a stale node on every cell
// of its row; nothing (an invalid value) where the row's usual data holds.
QVariant GroupOutlineModel::nodeData(const Node *node, int column, int role) const
{
    // Leaves early for other roles, before any freshness is computed.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole)
        return QVariant();
    // Every row is drawn often: only what depends on the age is worked out.
    if (role == Qt::DisplayRole && column != ItemAgeColumn)
        return QVariant();
    const Freshness freshness = nodeFreshness(*node, _clock.now());
    // An invalid brush lets the view use its normal text colour.
    if (role == Qt::ForegroundRole)
        return freshness.stale ? QVariant(QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text))
                               : QVariant();
    if (column == ItemAgeColumn) {
        if (role == Qt::DisplayRole)
            return freshness.ageSeconds ? formatAge(*freshness.ageSeconds) : QString();
        const QString age =
            freshness.ageSeconds ? tr("Fetched %1 ago").arg(formatAge(*freshness.ageSeconds)) : tr("No data held");
        return freshness.stale ? age + QLatin1Char('\n') + freshness.reason : age;
    }
    // The age column has returned by now, so only the name and status cells remain. A fresh node
    // falls through to the usual tooltip in data().
    if (role == Qt::ToolTipRole && freshness.stale) {
        // A failed node's status tooltip already says when it was tried.
        if (column == NodeStatusColumn && node->lastDownloadFailed())
            return statusToolTip(node);
        const QString usual = column == NodeStatusColumn ? statusToolTip(node) : node->itemName();
        return usual + QLatin1Char('\n') + freshness.reason;
    }
    return QVariant();
}

// The list has no room for the sentence behind a status symbol: its tooltip
// holds it ("Err" says where to look), or what the symbol means.
QString GroupOutlineModel::statusToolTip(const Node *node)
{
    // The order decides: a failure outranks the long status, which outranks the meaning of a
    // symbol. A status that is not recognised is returned as it stands.
    if (node->lastDownloadFailed())
        return failedStatusToolTip(*node);
    if (!node->longStatus().isEmpty())
        return node->longStatus();
    if (node->itemStatus() == QLatin1String("!"))
        return tr("Not fetched yet");
    if (node->itemStatus() == QString(QChar(0x221A)))
        return tr("Fetched");
    return node->itemStatus();
}

QVariant GroupOutlineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    // Lets code find a column by a name that does not change with the language, unlike the titles
    // below.
    if (role == IdentifierRole)
        return columnIdentifier(section);
    if (role == Qt::DisplayRole) {
        switch (section) {
        case ItemNameColumn: return tr("Item");
        case NodeStatusColumn: return tr("Status");
        case ItemAgeColumn: return tr("Age");
        default: return QVariant();
        }
    }
    return QVariant();
}

Qt::ItemFlags GroupOutlineModel::flags(const QModelIndex &index) const
{
    if (!itemForIndex(index))
        return Qt::NoItemFlags;
    // Domains are selectable like nodes, because the view's section commands act on the selected
    // domain.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
