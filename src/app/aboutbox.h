// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/aboutlinks.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;
class ResourceFolder;

// The about box: the program's name, icon and version line, one row for each
// of the about links, the licence the program is under with a button that
// shows its text, and Close. What a link does is the main window's; the box
// only says which was clicked.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    using Link = AboutLinks::Link;
    static constexpr int LinkCount = AboutLinks::LinkCount;

    // The icon comes from `resources`.
    AboutBox(const ResourceFolder &resources, QWidget *parent);

    QLabel *versionNumberField() const { return _versionNumberField; }
    // Shows each link with the address it leads to; a link whose address is
    // empty has no row.
    void setLinkTexts(const std::array<QString, LinkCount> &texts);
    QLabel *linkField(Link link) const { return _links[link]; }
    QLabel *licenceField() const { return _licenceField; }
    QPushButton *licenceButton() const { return _licenceButton; }

    // The licence's full text, as built into the program.
    static QString licenceText();
    // Shows the licence's text in a window of its own (made once).
    void showLicence();
    QDialog *licenceWindow() const { return _licenceWindow; }

    // Centres the box on its parent and brings it to the front.
    void openCentred();

Q_SIGNALS:
    void linkClicked(AboutLinks::Link link);

private:
    QLabel *_versionNumberField;
    QLabel *_licenceField;
    QPushButton *_licenceButton;
    QDialog *_licenceWindow = nullptr;
    std::array<QLabel *, LinkCount> _links = {};
};
