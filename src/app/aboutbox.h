#pragma once

#include <QDialog>
#include <QUrl>

#include <array>

class QLabel;

// The about box: the program's name, icon and version line, and five links.
// What a link does is the controller's; the box only says which was clicked.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    enum Link { HomePage, Mail, Donation, Planetarium, SpaceNews, LinkCount };

    explicit AboutBox(QWidget *parent);

    QLabel *versionNumberField() const { return _versionNumberField; }
    // Shows each link with the address it leads to.
    void setLinkTargets(const std::array<QUrl, LinkCount> &targets);
    QLabel *linkField(Link link) const { return _links[link]; }

    // Centres the box on its parent and brings it to the front.
    void openCentred();

Q_SIGNALS:
    void linkClicked(AboutBox::Link link);

private:
    QLabel *_versionNumberField;
    std::array<QLabel *, LinkCount> _links = {};
};
