// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class Toolbar;

// The customise dialog of a Toolbar: the allowed items on the left, the
// toolbar's own on the right, in order. Every change goes to the toolbar at
// once, which stores it.
class ToolbarCustomizer : public QDialog
{
    Q_OBJECT

public:
    ToolbarCustomizer(Toolbar *toolbar, QWidget *parent);

    // Shows the dialog with the toolbar's present arrangement.
    void showFromToolbar();

    // The commands of the buttons.
    void addSelectedItem();
    void removeSelectedItem();
    void moveSelectedItem(int offset);
    void restoreDefault();

    QListWidget *availableList() const { return _available; }
    QListWidget *currentList() const { return _current; }

private:
    void reloadLists(int currentRow);
    void applyArrangement(const QStringList &identifiers, int currentRow);
    void updateButtons();
    QStringList currentIdentifiers() const;

    Toolbar *_toolbar;
    QListWidget *_available;
    QListWidget *_current;
    QPushButton *_addButton;
    QPushButton *_removeButton;
    QPushButton *_upButton;
    QPushButton *_downButton;
};
