// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutbox.h"

#include "platform/appinfo.h"
#include "platform/resources.h"
#include "support/svgicon.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// What a link shows beside its title: the mail address, or the web site's host.
QString shownTarget(const QUrl &target)
{
    // A mailto address has no host, so the mail address is read from the path. A query after it,
    // such as a preset subject, is not part of the path and is not shown.
    if (target.scheme() == QLatin1String("mailto"))
        return target.path();
    // Empty when the address does not parse or names no host; setLinkTexts then shows the title
    // alone.
    return target.host();
}

// The licence's text, read-only, in a window with a Close button.
QDialog *makeLicenceWindow(QWidget *parent)
{
    // The box owns the window as its parent. Closing only hides it, as delete-on-close is not set,
    // so showLicence can show the same one again.
    auto *window = new QDialog(parent);
    window->setWindowTitle(AboutBox::tr("GNU General Public License"));
    auto *text = new QPlainTextEdit(AboutBox::licenceText(), window);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Set before the minimum size is worked out below, which measures with the widget's current
    // font.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setAccessibleName(AboutBox::tr("Licence text"));
    // Wide enough for the text's 80-column lines.
    text->setMinimumSize(text->fontMetrics().horizontalAdvance(QString(82, QLatin1Char('M'))), 420);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    return window;
}

} // namespace

AboutBox::AboutBox(const ResourceFolder &resources, QWidget *parent)
    : QDialog(parent), _versionNumberField(new QLabel(this)),
      _licenceField(new QLabel(tr("%1 is free software under the GNU General Public License, version 3 or later.")
                                   .arg(AppInfo::applicationName()),
                               this)),
      _licenceButton(new QPushButton(tr("&Licence"), this))
{
    setWindowTitle(tr("About %1").arg(AppInfo::applicationName()));

    auto *icon = new QLabel(this);
    icon->setPixmap(SvgIcon::fromFile(resources.imagePath(QStringLiteral("Corvalet"))).pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(tr("%1 icon").arg(AppInfo::applicationName()));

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
    // The box keeps to its layout's size hint, so it follows when a link row is shown or hidden,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon);
    layout->addWidget(name);
    layout->addWidget(_versionNumberField);
    layout->addWidget(blurb);
    layout->addSpacing(12);
    // Rows are made in the order of the Link values, so an index into _links is also the link's
    // number. They stay without text until setLinkTexts fills them.
    for (int link = 0; link < LinkCount; ++link) {
        auto *field = new QLabel(this);
        field->setAlignment(Qt::AlignCenter);
        field->setTextFormat(Qt::RichText);
        field->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // The address goes to the main window, never straight to the desktop.
        field->setOpenExternalLinks(false);
        // The number is captured by value because the loop variable is gone when a click comes. It
        // alone tells the links apart, as each row's anchor has the same "#" target.
        connect(field, &QLabel::linkActivated, this, [this, link] { Q_EMIT linkClicked(static_cast<Link>(link)); });
        _links[link] = field;
        layout->addWidget(field);
    }

    layout->addSpacing(12);
    _licenceField->setAlignment(Qt::AlignCenter);
    _licenceField->setWordWrap(true);
    layout->addWidget(_licenceField);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    _licenceButton->setToolTip(tr("Shows the licence's text"));
    // The help role neither accepts nor rejects, so the box stays open behind the licence.
    buttons->addButton(_licenceButton, QDialogButtonBox::HelpRole);
    connect(_licenceButton, &QPushButton::clicked, this, &AboutBox::showLicence);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

QString AboutBox::licenceText()
{
    QFile file(QStringLiteral(":/licence/GPL-3.0-or-later.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void AboutBox::showLicence()
{
    // Made at the first request, so the text is read only when somebody asks for it.
    if (!_licenceWindow)
        _licenceWindow = makeLicenceWindow(this);
    _licenceWindow->show();
    _licenceWindow->raise();
    _licenceWindow->activateWindow();
}

void AboutBox::setLinkTexts(const std::array<QString, LinkCount> &texts)
{
    for (int link = 0; link < LinkCount; ++link) {
        // The labels show rich text, so title and target are escaped to keep characters such as &
        // and < from being read as markup.
        const QString title = tr(AboutLinks::kRows[link].label).toHtmlEscaped();
        const QString target = shownTarget(QUrl(texts[link], QUrl::StrictMode)).toHtmlEscaped();
        _links[link]->setText(target.isEmpty() ? QStringLiteral("<a href=\"#\">%1</a>").arg(title)
                                               : QStringLiteral("<a href=\"#\">%1</a> (%2)").arg(title, target));
        // Tests the address as given, not the shown target: one that is set but yields no host
        // keeps its row.
        _links[link]->setVisible(!texts[link].isEmpty());
    }
}

void AboutBox::openCentred()
{
    // Settles the size first, since the move below uses the box's own centre.
    adjustSize();
    const QWidget *over = parentWidget();
    QRect area = over && over->isVisible() ? over->frameGeometry() : QRect();
    if (area.isEmpty() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    // With an area of 1000 by 800 at (100, 50) the centre is (599, 449); a 400 by 300 box has its
    // own at (199, 149), so it moves to (400, 300).
    move(area.center() - rect().center());
    show();
    raise();
    activateWindow();
    update();
}
