#pragma once

#include <QString>

class Node;

// What a node tells the view that owns it. Every callback is optional: the
// defaults do nothing, so an owner overrides only what it cares about.
class NodeDelegate
{
public:
    virtual ~NodeDelegate() = default;

    // The node's status texts have just changed.
    virtual void nodeHasMessage(Node *node) { Q_UNUSED(node); }
    // The downloaded file has been written to the node's file path.
    virtual void nodeFileDidLoad(Node *node) { Q_UNUSED(node); }
    // A download failed or could not begin; `message` is the finished log text.
    virtual void nodeDidFailWithError(Node *node, const QString &message)
    {
        Q_UNUSED(node);
        Q_UNUSED(message);
    }
    // setAutoUpdates or setAutoUpdateRate changed the node's schedule.
    virtual void nodeDidChangeUpdateSettings(Node *node) { Q_UNUSED(node); }
};
