#pragma once

#include "nodes/node.h"
#include "nodes/nodedelegate.h"

#include <QStringList>

// Writes down every callback a node sends, with the node's state at that moment,
// so that tests can check both the order and what the owner could see.
class RecordingDelegate : public NodeDelegate
{
public:
    void nodeHasMessage(Node *node) override
    {
        events << QStringLiteral("message %1|%2").arg(node->itemStatus(), node->longStatus());
    }
    void nodeFileDidLoad(Node *node) override
    {
        events << QStringLiteral("loaded");
        downloadingDuringCallback = node->isDownloading();
    }
    void nodeDidFailWithError(Node *node, const QString &message) override
    {
        events << QStringLiteral("failed");
        failures << message;
        downloadingDuringCallback = node->isDownloading();
        statusDuringFailure = node->itemStatus();
    }
    void nodeDidChangeUpdateSettings(Node *node) override
    {
        events << QStringLiteral("settings %1").arg(node->shortNextUpdate());
    }

    // The short statuses of the message events, in order.
    QStringList shortStatuses() const
    {
        QStringList result;
        for (const QString &event : events)
            if (event.startsWith(QLatin1String("message ")))
                result << event.mid(8).section(QLatin1Char('|'), 0, 0);
        return result;
    }
    // The event kinds only ("message", "loaded", "failed", "settings").
    QStringList kinds() const
    {
        QStringList result;
        for (const QString &event : events)
            result << event.section(QLatin1Char(' '), 0, 0);
        return result;
    }
    void clear()
    {
        events.clear();
        failures.clear();
    }

    QStringList events;
    QStringList failures;
    bool downloadingDuringCallback = false;
    QString statusDuringFailure;
};
