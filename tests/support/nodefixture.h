// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nodes/node.h"
#include "platform/preferences.h"
#include "support/noderecorder.h"
#include "support/testenvironment.h"

#include <QString>
#include <QVariantMap>

#include <memory>

// What a node under test stands in: a data folder of its own, services with a
// settings store of their own and the preferences the test puts in force (the
// program's defaults until it changes them), and a recorder of every signal
// the nodes it makes emit.
class NodeFixture
{
public:
    NodeFixture() { services->setPreferences(&preferences); }
    ~NodeFixture() { services->setPreferences(nullptr); }

    NodeFixture(const NodeFixture &) = delete;
    NodeFixture &operator=(const NodeFixture &) = delete;

    QString dataFolder() const { return folder.dataFolder(); }

    // A node of `definition`, its files in the data folder unless another is
    // named, watched by the recorder.
    std::unique_ptr<Node> makeNode(const QVariantMap &definition, bool overrideMismatch = false,
                                   const QString &inFolder = QString())
    {
        auto node = std::make_unique<Node>(*services, definition, inFolder.isEmpty() ? dataFolder() : inFolder,
                                           overrideMismatch);
        recorder.watch(node.get());
        return node;
    }

    TemporaryDataFolder folder;
    // Before the services, which refer to them.
    FixedPreferences preferences;
    TestServices services;
    NodeRecorder recorder;
};
