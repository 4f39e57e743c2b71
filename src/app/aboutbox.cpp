/*
 * Builds a fixed-size dialog with an icon, the program name, a version label, a blurb and one
 * label per about link. The constructor leaves the version and link labels without text;
 * setLinkTexts fills the link labels and hides those whose address is empty. A click travels as an
 * index: each label makes the box emit linkClicked with its own Link value, so the receiver has to
 * look up the address.
 */
#include "app/aboutbox.h"

#include "platform/appinfo.h"
#include "platform/resources.h"
#include "support/svgicon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// What a link shows beside its title: the mail address, or the web site's host.
QString shownTarget(const QUrl &target)
{
    // A mailto URL has no host: the mail address is its path.
    if (target.scheme() == QLatin1String("mailto"))
        return target.path();
    return target.host();
}

} // namespace

AboutBox::AboutBox(const ResourceFolder &resources, QWidget *parent)
    : QDialog(parent), _versionNumberField(new QLabel(this))
{
    setWindowTitle(tr("About %1").arg(AppInfo::applicationName()));

    auto *icon = new QLabel(this);
    icon->setPixmap(SvgIcon::fromFile(resources.imagePath(QStringLiteral("Corvalet"))).pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);

    auto *name = new QLabel(AppInfo::applicationName(), this);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    _versionNumberField->setAlignment(Qt::AlignCenter);
    auto *blurb = new QLabel(tr("Space weather and the Moon on the desktop."), this);
    blurb->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    // Ties the dialog to its size hint, so it follows the rows as they are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon);
    layout->addWidget(name);
    layout->addWidget(_versionNumberField);
    layout->addWidget(blurb);
    layout->addSpacing(12);
    for (int link = 0; link < LinkCount; ++link) {
        auto *field = new QLabel(this);
        field->setAlignment(Qt::AlignCenter);
        field->setTextFormat(Qt::RichText);
        field->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // The address goes to the main window, never straight to the desktop.
        field->setOpenExternalLinks(false);
        // The index is captured by value, so each label keeps its own after the loop has moved on.
        connect(field, &QLabel::linkActivated, this, [this, link] { Q_EMIT linkClicked(static_cast<Link>(link)); });
        _links[link] = field;
        layout->addWidget(field);
    }
}

void AboutBox::setLinkTexts(const std::array<QString, LinkCount> &texts)
{
    for (int link = 0; link < LinkCount; ++link) {
        const QString title = tr(AboutLinks::kRows[link].label).toHtmlEscaped();
        // Text that StrictMode rejects yields an empty target, and the row then shows its title
        // alone. Both parts are escaped because the label renders rich text.
        const QString target = shownTarget(QUrl(texts[link], QUrl::StrictMode)).toHtmlEscaped();
        _links[link]->setText(target.isEmpty() ? QStringLiteral("<a href=\"#\">%1</a>").arg(title)
                                               : QStringLiteral("<a href=\"#\">%1</a> (%2)").arg(title, target));
        _links[link]->setVisible(!texts[link].isEmpty());
    }
}

void AboutBox::openCentred()
{
    // The size must be settled before rect() is read below. A 300 x 400 box over a 1000 x 800 area
    // at the origin moves to (499 - 149, 399 - 199) = (350, 200).
    adjustSize();
    const QWidget *over = parentWidget();
    // A hidden or absent parent leaves the area empty, which selects the primary screen instead.
    QRect area = over && over->isVisible() ? over->frameGeometry() : QRect();
    if (area.isEmpty() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    move(area.center() - rect().center());
    show();
    raise();
    activateWindow();
    update();
}
