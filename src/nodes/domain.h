// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nodes/outlineitem.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Node;

// A named section of an image group: an ordered list of nodes, which it owns.
class Domain : public OutlineItem
{
public:
    Domain();
    ~Domain() override;

    Domain(const Domain &) = delete;
    Domain &operator=(const Domain &) = delete;

    // A null text leaves the domain without a name.
    void setDomainName(const QString &domainName);
    QString domainName() const { return _domainName; }
    // Appends `node` and takes it over; a null node is ignored.
    void addNode(std::unique_ptr<Node> node);

    // The nodes in definition order (still owned by the domain).
    QList<Node *> nodes() const;
    Node *nodeAtIndex(int index) const;

    // OutlineItem: a section row.
    QString itemName() const override { return _domainName; }
    QString itemStatus() const override { return QStringLiteral(""); }
    bool isNode() const override { return false; }
    bool expandable() const override { return !_nodes.empty(); }
    OutlineItem *childAtIndex(int index) const override;
    int childrenCount() const override { return static_cast<int>(_nodes.size()); }

private:
    std::vector<std::unique_ptr<Node>> _nodes;
    QString _domainName;
};
