// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nodes/node.h"

#include <QStringList>

// Writes down every signal a watched node emits, with the node's state at
// that moment, so that tests can check both the order and what a receiver
// could see. Connected directly, as the node's queue is.
class NodeRecorder
{
public:
    // The recorder outlives the nodes it watches.
    void watch(Node *node)
    {
        QObject::connect(
            node, &Node::messageChanged, node, [this](Node *sender) { nodeHasMessage(sender); }, Qt::DirectConnection);
        QObject::connect(
            node, &Node::fileLoaded, node, [this](Node *sender) { nodeFileDidLoad(sender); }, Qt::DirectConnection);
        QObject::connect(
            node, &Node::downloadFailed, node,
            [this](Node *sender, const QString &message) { nodeDidFailWithError(sender, message); },
            Qt::DirectConnection);
        QObject::connect(
            node, &Node::updateSettingsChanged, node, [this](Node *sender) { nodeDidChangeUpdateSettings(sender); },
            Qt::DirectConnection);
    }

    void nodeHasMessage(Node *node)
    {
        events << QStringLiteral("message %1|%2").arg(node->itemStatus(), node->longStatus());
    }
    void nodeFileDidLoad(Node *node)
    {
        events << QStringLiteral("loaded");
        downloadingDuringCallback = node->isDownloading();
    }
    void nodeDidFailWithError(Node *node, const QString &message)
    {
        events << QStringLiteral("failed");
        failures << message;
        downloadingDuringCallback = node->isDownloading();
        statusDuringFailure = node->itemStatus();
    }
    void nodeDidChangeUpdateSettings(Node *node)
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
