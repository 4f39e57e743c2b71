// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One row of a group's two-level list: a domain (a section) or a node (an item).
// The list model asks rows only these questions, so it never needs to know
// which kind of row it holds.
class OutlineItem
{
public:
    virtual ~OutlineItem() = default;

    virtual QString itemName() const = 0;
    // The short status shown beside the name; always empty for a section.
    virtual QString itemStatus() const = 0;
    virtual bool isNode() const = 0;
    virtual bool expandable() const = 0;
    // The child row at `index`, or nullptr when there is none (always for a node).
    virtual OutlineItem *childAtIndex(int index) const = 0;
    virtual int childrenCount() const = 0;
};
