// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/domain.h"

#include "nodes/node.h"

Domain::Domain() = default;

Domain::~Domain()
{
    // Nodes go first, in order, while the name is still there for anyone who asks.
    _nodes.clear();
}

void Domain::setDomainName(const QString &domainName)
{
    _domainName = domainName;
}

void Domain::addNode(std::unique_ptr<Node> node)
{
    if (node)
        _nodes.push_back(std::move(node));
}

QList<Node *> Domain::nodes() const
{
    QList<Node *> list;
    list.reserve(static_cast<qsizetype>(_nodes.size()));
    for (const std::unique_ptr<Node> &node : _nodes)
        list.append(node.get());
    return list;
}

Node *Domain::nodeAtIndex(int index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= _nodes.size())
        return nullptr;
    return _nodes[static_cast<size_t>(index)].get();
}

OutlineItem *Domain::childAtIndex(int index) const
{
    return nodeAtIndex(index);
}
