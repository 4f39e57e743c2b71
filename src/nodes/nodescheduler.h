// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Node;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The schedule sheet of one node, or of every node of a section: fetch at
// start-up, scheduled updates and their interval. Every change goes to the
// node (or to each node of the section) at once, which stores it; there is
// nothing to confirm, and closing only ends the sheet.
class NodeScheduler : public QDialog
{
    Q_OBJECT

public:
    explicit NodeScheduler(QWidget *parent = nullptr);

    // Shows the node's settings; the node is kept (not owned) until the next call.
    void setMyNode(Node *node);
    Node *myNode() const { return _myNode; }
    // Shows the settings the section's nodes share (a check box half set, or
    // no interval chosen, where they differ); each change then goes to all of
    // them. The nodes are kept (not owned) until the next call of either.
    void setSectionNodes(const QString &sectionName, const QList<Node *> &nodes);
    QList<Node *> sectionNodes() const { return _sectionNodes; }

    // The actions of the controls.
    void setDownloadsAtStartup();
    void setAutoUpdatesState();
    void setAutoUpdateTimer();
    // Ends the sheet (the close button).
    void closeSheet();

    QLabel *nodeTitleField() const { return _nodeTitleField; }
    // Says, for a section, that every item of it takes the settings.
    QLabel *sectionNoteField() const { return _sectionNoteField; }
    QCheckBox *downloadAtStartupButton() const { return _downloadAtStartupButton; }
    QCheckBox *autoUpdatesButton() const { return _autoUpdatesButton; }
    QComboBox *autoUpdateTimeMenu() const { return _autoUpdateTimeMenu; }
    QPushButton *closeButton() const { return _closeButton; }

Q_SIGNALS:
    // A change has just gone to the nodes.
    void scheduleChanged();

private:
    // The nodes a change goes to: the one node, or the section's.
    QList<Node *> targets() const;
    void showSchedule(const QString &title, const QList<Node *> &nodes);
    // The heading naming `name`, whole on one line where it fits the sheet.
    void showHeading(const QString &heading, const QString &name);

    Node *_myNode = nullptr;
    QList<Node *> _sectionNodes;
    QLabel *_nodeTitleField;
    QLabel *_sectionNoteField;
    QCheckBox *_downloadAtStartupButton;
    QCheckBox *_autoUpdatesButton;
    QComboBox *_autoUpdateTimeMenu;
    QPushButton *_closeButton;
};
