#pragma once

#include "app/aboutlinks.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class ResourceFolder;

// The about box: the program's name, icon and version line, and one row for
// each of the about links. What a link does is the main window's; the box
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

    // Centres the box on its parent and brings it to the front.
    void openCentred();

Q_SIGNALS:
    void linkClicked(AboutLinks::Link link);

private:
    QLabel *_versionNumberField;
    std::array<QLabel *, LinkCount> _links = {};
};
