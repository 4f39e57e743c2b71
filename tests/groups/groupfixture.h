// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "groups/groupoutlinemodel.h"
#include "groups/groupview.h"
#include "groups/picturedecoder.h"
#include "nodes/domain.h"
#include "nodes/node.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "support/activitylogsink.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

// Everything a group view needs around it in a test: a private HOME (settings
// and data folder), a resource folder of the test's own with the group
// pictures, preferences in force and a log that records its entries.
class RecordingLog : public ActivityLogSink
{
public:
    void addMessageToLog(const QString &message) override { messages.append(message); }
    void addErrorToLog(const QString &message) override { errors.append(message); }
    QStringList messages;
    QStringList errors;
};

// An XML property list of a dictionary whose values are texts, integers or
// dictionaries.
inline QString plistValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        QString text = QStringLiteral("<dict>");
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            text += QStringLiteral("<key>%1</key>%2").arg(it.key().toHtmlEscaped(), plistValue(it.value()));
        return text + QStringLiteral("</dict>");
    }
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return QStringLiteral("<integer>%1</integer>").arg(value.toLongLong());
    return QStringLiteral("<string>%1</string>").arg(value.toString().toHtmlEscaped());
}

inline QByteArray plistXml(const QVariantMap &root)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">") + plistValue(root) +
            QStringLiteral("</plist>\n"))
        .toUtf8();
}

inline QByteArray pngBytes(const QSize &size, const QColor &colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray jpegBytes(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// A widget of the view by its object name, the view's widgets made first if
// need be. A missing widget ends the test run rather than leave a null to crash on.
template <typename T, typename ViewPointer> T *part(const ViewPointer &viewPointer, const char *name)
{
    GroupView *view = &*viewPointer;
    view->ensureWidgets();
    T *found = view->template findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The group view has no %s named \"%s\"", T::staticMetaObject.className(), name);
    return found;
}

class GroupFixture
{
public:
    // The views read their definitions and pictures from `resourceFolder`, or
    // else from a folder of the fixture's own with plain group pictures.
    explicit GroupFixture(const QString &resourceFolder = QString())
        : services(QString(), resourceFolder.isEmpty() ? resources.path() : resourceFolder)
    {
        QDir().mkpath(home.dataFolder());
        QDir(resources.path()).mkpath(QStringLiteral("images"));
        for (const QString &name : {QStringLiteral("SplashSolar"), QStringLiteral("DataNotLoadedSolar"),
                                    QStringLiteral("DownloadingDataSolar"), QStringLiteral("SplashAurora"),
                                    QStringLiteral("DataNotLoadedAurora"), QStringLiteral("DownloadingDataAurora"),
                                    QStringLiteral("SplashEarth"), QStringLiteral("DataNotLoadedEarth"),
                                    QStringLiteral("DownloadingDataEarth")})
            writeFile(resources.path() + QStringLiteral("/images/") + name + QStringLiteral(".svg"),
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\">"
                      "<rect width=\"300\" height=\"200\" fill=\"#234\"/></svg>");
        preferences.missingData = false;
        preferences.timeout = 0.0f;
        preferences.description = QStringLiteral("<p>Default description</p>");
        services->setPreferences(&preferences);
    }

    ~GroupFixture() { view.reset(); }

    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

    static QVariantMap node(const QString &name, const QString &url = QStringLiteral("http://127.0.0.1:9/"),
                            int fileType = 0, const QString &description = QString())
    {
        QVariantMap definition{
            {QStringLiteral("NodeName"), name},
            {QStringLiteral("NodeTitle"), name + QStringLiteral(" title")},
            {QStringLiteral("URL"), url},
            {QStringLiteral("SourceFileName"), name + QStringLiteral(".png")},
            {QStringLiteral("DestFileName"), name + QStringLiteral(".png")},
            {QStringLiteral("FileType"), fileType},
            {QStringLiteral("DataSource"), QStringLiteral("https://example.org/") + name},
        };
        if (!description.isNull())
            definition.insert(QStringLiteral("Description"), description);
        return definition;
    }

    void writeGroupFile(const QString &fileName, const QVariantMap &root)
    {
        writeFile(resources.path() + QLatin1Char('/') + fileName, plistXml(root));
    }

    // Writes `root` as the group's file and loads a new view from it.
    GroupView *load(const QVariantMap &root, int groupNumber = 0, const QString &groupName = QStringLiteral("Sun"))
    {
        writeGroupFile(QStringLiteral("DataTest.plist"), root);
        return loadFile(QStringLiteral("DataTest.plist"), groupNumber, groupName);
    }

    GroupView *loadFile(const QString &fileName, int groupNumber = 0, const QString &groupName = QStringLiteral("Sun"))
    {
        view.reset();
        view = std::make_unique<GroupView>(*services, &log);
        view->loadDomainDataForGroup(groupName, groupNumber, fileName, home.dataFolder());
        view->applicationDidFinishLaunching();
        return view.get();
    }

    QString dataFile(const QString &name) const { return home.dataFolder() + QLatin1Char('/') + name; }

    Node *nodeNamed(const QString &name) const
    {
        for (Node *node : view->allNodes()) {
            if (node->itemName() == name)
                return node;
        }
        return nullptr;
    }

    // Selects the node's row as a click does, and waits until its picture,
    // decoded off the GUI thread, is on show.
    void select(Node *node)
    {
        selectWithoutWaiting(node);
        waitForPicture();
    }
    void selectWithoutWaiting(Node *node)
    {
        part<QTreeView>(view, "domainsList")->setCurrentIndex(view->model()->indexForNode(node));
    }
    // Until the picture decoder has handed the pane its newest result.
    void waitForPicture()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!part<PictureDecoder>(view, "pictureDecoder")->isBusy(), 20000);
    }
    void select(Domain *domain)
    {
        part<QTreeView>(view, "domainsList")->setCurrentIndex(view->model()->indexForDomain(domain));
    }

    TemporaryHome home;
    QTemporaryDir resources;
    TestServices services;
    FixedPreferences preferences;
    RecordingLog log;
    std::unique_ptr<GroupView> view;
};
