#include "notifications/desktopnotifier.h"

#include "platform/consolelog.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A server that takes longer than this is as good as none.
constexpr int kCallTimeoutMs = 5000;

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), _connection(connection)
{
    _connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                        SLOT(actionInvoked(uint, QString)));
}

uint DesktopNotifier::show(const Notifications::Notice &notice, uint replacesId)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints = {
        {QStringLiteral("urgency"), QVariant::fromValue(uchar(notice.urgency))},
        {QStringLiteral("category"), notice.category},
        {QStringLiteral("desktop-entry"), QStringLiteral(CORVALET_APP_ID)},
    };
    call << QStringLiteral(CORVALET_NAME) << replacesId << QStringLiteral(CORVALET_APP_ID) << notice.title
         << notice.body << QStringList{QStringLiteral("default"), tr("Show")} << hints << qint32(-1);
    const QDBusMessage reply = _connection.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (!_failed) {
            _failed = true;
            const QString message = QStringLiteral("Desktop notifications cannot be shown: %1")
                                        .arg(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
            consoleLog(message);
            Q_EMIT serverUnavailable(message);
        }
        return 0;
    }
    _failed = false;
    const uint id = reply.arguments().constFirst().toUInt();
    _views.insert(id, notice.view);
    return id;
}

void DesktopNotifier::actionInvoked(uint id, const QString &actionKey)
{
    const auto view = _views.constFind(id);
    if (view != _views.cend() && actionKey == QLatin1String("default"))
        Q_EMIT activated(*view);
}
