// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <memory>
#include <vector>

class Clock;
class Domain;
class Node;
class OutlineItem;

// The two-level list of an image group: its domains at the top, each domain's
// nodes beneath. Three columns, "itemName", "nodeStatus" and "itemAge"; a node
// whose data is stale is greyed, its tooltips saying why. The model owns
// nothing: it reads the group's domains in place, and is told when they change.
//
// A node's index carries its domain (the parent), a domain's index carries
// nothing, so that parent() needs no search.
class GroupOutlineModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column { ItemNameColumn = 0, NodeStatusColumn = 1, ItemAgeColumn = 2, ColumnCount };
    // The identifier of each column (header data under IdentifierRole).
    static constexpr int IdentifierRole = Qt::UserRole + 1;
    static QString columnIdentifier(int column);
    // The tooltip of a node's status cell.
    static QString statusToolTip(const Node *node);

    // The ages are worked out against `clock`, which must outlive the model.
    GroupOutlineModel(const std::vector<std::unique_ptr<Domain>> &domains, const Clock &clock,
                      QObject *parent = nullptr);

    // The row an index stands for: a Domain or a Node; nullptr for the root.
    OutlineItem *itemForIndex(const QModelIndex &index) const;
    QModelIndex indexForDomain(const Domain *domain, int column = 0) const;
    QModelIndex indexForNode(const Node *node, int column = 0) const;

    // The domains list changed as a whole (the loader).
    void reloadData();
    // A node's texts changed: its row is drawn again.
    void reloadNode(const Node *node);
    // Time has moved on: every node's age and staleness are drawn again. The
    // model does so by itself once a minute.
    void refreshAges();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // refreshAges has run.
    void agesRefreshed();

private:
    int rowOfDomain(const Domain *domain) const;
    QVariant nodeData(const Node *node, int column, int role) const;

    const std::vector<std::unique_ptr<Domain>> &_domains;
    const Clock &_clock;
};
