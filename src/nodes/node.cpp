// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/node.h"

#include "history/picturehistory.h"
#include "nodes/addressplaceholders.h"
#include "nodes/bodykind.h"
#include "nodes/definitionreader.h"
#include "nodes/definitionschedule.h"
#include "nodes/nodekeys.h"
#include "nodes/nodeworkers.h"
#include "platform/atomicfile.h"
#include "platform/calendardate.h"
#include "platform/contentdecoder.h"
#include "platform/services.h"
#include "platform/textvalue.h"
#include "runtime/preferencestore.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

const char *const kShortDateFormat = "%m/%d @ %I:%M%p";
const char *const kNextUpdateFormat = "%m/%d at %I:%M %p";
constexpr std::array<int, 8> kRateMinutes = {5, 10, 30, 60, 120, 360, 720, 1440};

QString checkMark()
{
    return QString(QChar(0x221A));
}

QString noFileStatus()
{
    return QStringLiteral("!");
}

QString noFileLongStatus()
{
    return Node::tr("Press \"Reload\" to begin");
}

QString notDrawnLongStatus()
{
    return Node::tr("Drawn once its data has been read");
}

QString errorLongStatus()
{
    return Node::tr("Error, please see Activity Window for details");
}

// An HTTP status that is not a success, in a few words.
QString httpFailureReason(int statusCode, const QString &reasonPhrase)
{
    switch (statusCode) {
    case 401: return Node::tr("not authorised (%1)").arg(statusCode);
    case 403: return Node::tr("forbidden (%1)").arg(statusCode);
    case 404: return Node::tr("not found (%1)").arg(statusCode);
    case 410: return Node::tr("gone (%1)").arg(statusCode);
    case 429: return Node::tr("too many requests (%1)").arg(statusCode);
    default: break;
    }
    if (statusCode >= 500 && statusCode <= 599)
        return Node::tr("server error (%1)").arg(statusCode);
    return reasonPhrase.isEmpty() ? Node::tr("HTTP status %1").arg(statusCode)
                                  : Node::tr("HTTP status %1 %2").arg(statusCode).arg(reasonPhrase);
}

int integerValue(const QVariant &value)
{
    if (!value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return leadingIntValue(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number != number)
        return 0;
    if (number >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (number <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

// The stored value of a key formed with `part`, or `proposed` while nothing is stored.
template <typename T> T storedOr(const Settings &settings, const SettingKey<T> &key, const QString &part, T proposed)
{
    return settings.hasStoredValue(key.name(part)) ? key.read(settings, part) : proposed;
}

QString appendPathComponent(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    QString base = folder;
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base == QLatin1String("/"))
        return base + name;
    return base + QLatin1Char('/') + name;
}

} // namespace

Node::Node(Services &services, const QVariantMap &dictionary, const QString &dataFolderPath, bool overrideDataMismatch)
    : _services(services), _dict(dictionary), _dataFolderPath(dataFolderPath)
{
    _destFileName = _dict.value(QStringLiteral("DestFileName")).toString();
    _drawnKind = ::drawnKind(_dict);
    _itemName = _dict.value(QStringLiteral("NodeName")).toString();
    _nodeTitle = _dict.value(QStringLiteral("NodeTitle")).toString();
    _itemDescription = _dict.value(QStringLiteral("Description")).toString();

    _sourceURL =
        _dict.value(QStringLiteral("URL")).toString() + _dict.value(QStringLiteral("SourceFileName")).toString();
    // A name that could leave the data folder gets no path at all, so nothing
    // is ever written or deleted outside it.
    if (isPlainFileName(_destFileName))
        _filePath = appendPathComponent(_dataFolderPath, _destFileName);

    _fileType = integerValue(_dict.value(QStringLiteral("FileType")));
    _overrideDataMismatch = overrideDataMismatch;

    const std::optional<QDateTime> instant = storedInstant(NodeKeys::lastUpdateUTC, NodeKeys::lastUpdate);
    if (instant) {
        // Written again in the zone in force now, which the stored text may not be in.
        _lastUpdateDate = *instant;
        _lastUpdateString = formatCalendarDate(_lastUpdateDate, QString::fromLatin1(kLongDateFormat));
        _shortLastUpdateString = formatCalendarDate(_lastUpdateDate, QString::fromLatin1(kShortDateFormat));
    } else {
        // Unreadable text counts as never updated, like an absent one.
        _lastUpdateDate = _services.clock().now();
    }

    loadSchedule();
    loadLastSuccess();

    // Set directly: creation tells nobody anything.
    if (isDrawn()) {
        // A picture of an earlier run is drawn again once the data is read.
        _statusMessage = fileDownloaded() ? checkMark() : noFileStatus();
        _longStatusMessage = notDrawnLongStatus();
    } else if (fileDownloaded()) {
        _statusMessage = checkMark();
        _longStatusMessage = QString();
    } else {
        _statusMessage = noFileStatus();
        _longStatusMessage = noFileLongStatus();
    }

    calculateNextUpdate();
    resetDownload();
}

Node::~Node() = default;

qint64 Node::maximumDownloadMegabytes() const
{
    const qint64 value = NodeKeys::maximumDownloadMegabytes.read(_services.settings());
    // Beyond this the byte count would overflow; treat nonsense as the default.
    if (value <= 0 || value > (std::numeric_limits<qint64>::max() >> 20))
        return NodeKeys::maximumDownloadMegabytes.defaultValue();
    return value;
}

qint64 Node::maximumBodyBytes() const
{
    const qint64 global = maximumDownloadMegabytes() << 20;
    bool ok = false;
    const qint64 own = _dict.value(QStringLiteral("MaxBytes")).toLongLong(&ok);
    return ok && own > 0 ? std::min(own, global) : global;
}

QString Node::exceedsLimitMessage(qint64 bytes) const
{
    const QString limit =
        bytes % (1 << 20) == 0 ? QStringLiteral("%1 MB").arg(bytes >> 20) : QStringLiteral("%1 bytes").arg(bytes);
    return QStringLiteral("Download of \"%1\" Failed: data exceeds %2").arg(_itemName, limit);
}

QString Node::exceedsLimitReason(qint64 bytes) const
{
    const QString megabytes = bytes % (1 << 20) == 0 ? QString::number(bytes >> 20)
                                                     : QString::number(double(bytes) / double(1 << 20), 'g', 3);
    return tr("larger than %1 MB").arg(megabytes);
}

int Node::intervalMinutesForRate(int rateCode)
{
    if (rateCode < 0 || rateCode >= static_cast<int>(kRateMinutes.size()))
        return kRateMinutes[0];
    return kRateMinutes[static_cast<size_t>(rateCode)];
}

QString Node::dataSource() const
{
    const auto it = _dict.constFind(QStringLiteral("DataSource"));
    if (it == _dict.constEnd())
        return QString();
    return it->toString();
}

QString Node::URL() const
{
    return _dict.value(QStringLiteral("URL")).toString();
}

QString Node::lastUpdate() const
{
    return _lastUpdateString.isEmpty() ? tr("Unknown") : _lastUpdateString;
}

QString Node::shortLastUpdate() const
{
    return _shortLastUpdateString.isEmpty() ? tr("Unknown") : _shortLastUpdateString;
}

QString Node::nextUpdate() const
{
    return _autoUpdates ? _nextUpdateString : QString(QLatin1String(""));
}

QString Node::shortNextUpdate() const
{
    return _autoUpdates ? _shortNextUpdateString : tr("Not Scheduled");
}

bool Node::fileDownloaded() const
{
    return !_filePath.isEmpty() && QFile::exists(_filePath);
}

OutlineItem *Node::childAtIndex(int index) const
{
    Q_UNUSED(index);
    return nullptr;
}

QString Node::fetchBlocker() const
{
    const QVariant setting = _dict.value(QStringLiteral("EnabledBySetting"));
    if (setting.isValid() && !_services.settings().boolForKey(setting.toString()))
        return tr("Not fetched: turned off in the preferences");
    if (AddressPlaceholders::hasPlaceholders(_sourceURL) && addressToFetch().isEmpty())
        return tr("Not fetched: it needs your place, set in the preferences");
    return QString();
}

QString Node::addressToFetch() const
{
    std::optional<Sky::GeoPoint> place;
    if (AddressPlaceholders::hasPlaceholders(_sourceURL)) {
        if (const std::optional<Place> stored = PreferenceStore::readPlace(_services.settings()))
            place = stored->point;
    }
    return AddressPlaceholders::filled(_sourceURL, place).value_or(QString());
}

void Node::setStatusMessage(const QString &shortStatus, const QString &longStatus)
{
    _statusMessage = shortStatus;
    _longStatusMessage = longStatus;
    Q_EMIT messageChanged(this);
}

void Node::removeDataFile()
{
    if (fileDownloaded())
        QFile::remove(_filePath);
}

void Node::cleanup()
{
    NodeKeys::lastUpdate.write(_services.settings(), _destFileName, _lastUpdateString);
    NodeKeys::lastUpdateUTC.write(_services.settings(), _destFileName,
                                  _lastUpdateString.isEmpty() ? QString() : formatUtcInstant(_lastUpdateDate));
    storeLastSuccess();
}

std::optional<QDateTime> Node::storedInstant(const SettingKey<QString> &instantKey,
                                             const SettingKey<QString> &textKey) const
{
    const QString instant = instantKey.read(_services.settings(), _destFileName);
    if (const std::optional<QDateTime> moment = instant.isEmpty() ? std::nullopt : parseUtcInstant(instant))
        return moment;
    // Stored before the instant was: the text is all there is, in local time.
    const QString text = textKey.read(_services.settings(), _destFileName);
    return text.isEmpty() ? std::nullopt : parseLongCalendarDate(text);
}

// --- Download ---------------------------------------------------------------

void Node::beginDownloadingData()
{
    if (_isDownloading || isDrawn())
        return;

    const double timeout = static_cast<double>(_services.preferences().timeoutSeconds());
    const QUrl url(addressToFetch(), QUrl::StrictMode);
    // Without a file path there is nowhere to put the body: never start.
    if (!_filePath.isEmpty())
        _download = HttpConnection::start(_services.network(), url, timeout, this);
    // A definition may ask for an encoded body ("AcceptEncoding" "gzip").
    if (_download && _dict.contains(QStringLiteral("AcceptEncoding")))
        _download->setAcceptEncoding(_dict.value(QStringLiteral("AcceptEncoding")).toString().toLatin1());
    _receivedData.reset();
    _receivedLength = 0;
    _checkedValues.reset();
    _isRefetch = _refetchDate.isValid();
    _refetchDate = QDateTime();

    if (!_download) {
        noteFailedDownload(tr("the download could not be started"));
        Q_EMIT downloadFailed(
            this, QStringLiteral("Unable to allocate enough memory to download data for \"%1\"").arg(_itemName));
        setStatusMessage(QStringLiteral("Err"), errorLongStatus());
        resetDownload();
        return;
    }

    // Direct: the node's order of events is the connection's, and a handler
    // may end the download from within the emission.
    connect(_download, &HttpConnection::responseReceived, this, &Node::connectionDidReceiveResponse,
            Qt::DirectConnection);
    connect(_download, &HttpConnection::dataReceived, this, &Node::connectionDidReceiveData, Qt::DirectConnection);
    connect(_download, &HttpConnection::finished, this, &Node::connectionDidFinishLoading, Qt::DirectConnection);
    connect(_download, &HttpConnection::failed, this, &Node::connectionDidFailWithError, Qt::DirectConnection);
    _isDownloading = true;
    setStatusMessage(QStringLiteral("."), tr("Connecting..."));
}

void Node::cancelDownloading()
{
    _refetchDate = QDateTime();
    cancelConnection();
    setLastUpdateNow();
    calculateNextUpdate();
    resetDownload();
    setStatusMessage(QString(), QString());
}

void Node::beginOrCancelDownload()
{
    if (_isDownloading)
        cancelDownloading();
    else
        beginDownloadingData();
}

void Node::resetDownload()
{
    dropConnection();
    _pendingTicket = 0;
    _pendingValues.reset();
    _receivedData.reset();
    _decoder.reset();
    _receivedLength = 0;
    _bytesReceived = 0;
    _expectedContentLength = 0;
    _isDownloading = false;
}

void Node::cancelConnection()
{
    if (_download)
        _download->cancel();
}

void Node::dropConnection()
{
    if (!_download)
        return;
    // Cancelled, it emits nothing more; it may be the sender of the signal
    // being handled, so it goes from the event loop.
    _download->cancel();
    disconnect(_download, nullptr, this, nullptr);
    _download->deleteLater();
    _download = nullptr;
}

void Node::connectionDidReceiveResponse(const HttpResponse &response)
{
    // An error page must never replace good data, nor be logged as a success.
    if (response.statusCode < 200 || response.statusCode > 299) {
        const QString description =
            QStringLiteral("HTTP status %1 %2").arg(response.statusCode).arg(response.reasonPhrase);
        const QString address = HttpConnection::displayString(response.url.isEmpty() ? QUrl(_sourceURL) : response.url);
        failDownload(QStringLiteral("Download of \"%1\" Failed: %2 %3").arg(_itemName, description, address),
                     httpFailureReason(response.statusCode, response.reasonPhrase));
        return;
    }

    _expectedContentLength = response.expectedContentLength;
    _receivedData.reset();
    _receivedLength = 0;
    if (!prepareDecoding(response.contentEncoding))
        return;
    setStatusMessage(QStringLiteral("..."), tr("Connected..."));
}

void Node::connectionDidReceiveData(QByteArrayView piece)
{
    // What came over the wire is held to the global cap, what it decodes to
    // (the body itself when it was sent as it is) to the item's own.
    const qint64 wireLimit = _decoder ? maximumDownloadMegabytes() << 20 : maximumBodyBytes();
    if (_receivedLength + piece.size() > wireLimit) {
        failDownload(exceedsLimitMessage(wireLimit), exceedsLimitReason(wireLimit));
        return;
    }

    // Kept before the status message: the owner may cancel from within it,
    // which ends the connection that `piece` belongs to.
    storePiece(piece);
    if (_decoder && _decoder->exceededLimit()) {
        failDownload(exceedsLimitMessage(maximumBodyBytes()), exceedsLimitReason(maximumBodyBytes()));
        return;
    }
    if (_expectedContentLength > 0) {
        _bytesReceived += piece.size();
        // A server may send more than it announced: the share is bounded
        // before it becomes an integer.
        const double share = static_cast<double>(_bytesReceived) / static_cast<double>(_expectedContentLength);
        const int percent = static_cast<int>(std::clamp(share * 100.0, 0.0, 100000.0));
        setStatusMessage(QStringLiteral("%1%").arg(percent), tr("%1% Complete...").arg(percent));
    }
}

void Node::storePiece(QByteArrayView piece)
{
    _receivedLength += piece.size();
    if (piece.isEmpty())
        return;
    if (_decoder)
        _decoder->write(piece);
    else
        writeToFile(piece);
}

void Node::writeToFile(QByteArrayView bytes)
{
    // Without a file path there is nowhere to write; the end reports it.
    if (!_receivedData && !_filePath.isEmpty())
        _receivedData = std::make_unique<AtomicFileWriter>(_filePath);
    if (_receivedData)
        _receivedData->write(bytes);
}

bool Node::prepareDecoding(const QByteArray &contentEncoding)
{
    _decoder.reset();
    const ContentDecoder::Encoding encoding = ContentDecoder::encodingFor(contentEncoding);
    if (encoding == ContentDecoder::Encoding::Identity)
        return true;
    if (encoding == ContentDecoder::Encoding::Unsupported) {
        failDownload(QStringLiteral("Download of \"%1\" Failed: the server sent the data encoded as \"%2\", "
                                    "which this program cannot decode")
                         .arg(_itemName, QString::fromLatin1(contentEncoding)),
                     tr("sent in an encoding this program cannot read"));
        return false;
    }
    // What it decodes to is held to the same limit as a body sent as it is.
    _decoder = std::make_unique<ContentDecoder>(encoding, maximumBodyBytes(), [this](QByteArrayView decoded) {
        writeToFile(decoded);
        return true;
    });
    return true;
}

QString Node::unableToWrite() const
{
    return QStringLiteral("unable to write file%1")
        .arg(_receivedData ? QStringLiteral(" (") + _receivedData->errorString() + QLatin1Char(')') : QString());
}

QString Node::finishedBodyProblem()
{
    if (_decoder) {
        if (!_decoder->finish())
            return QStringLiteral("the server sent damaged compressed data");
        if (_decoder->decodedLength() == 0)
            return QStringLiteral("data length is zero (the file may not be available at this time)");
    }
    if (!_receivedData || !_receivedData->flush())
        return unableToWrite();
    return QString();
}

namespace {

// Hands out the tickets of the bodies given to the workers, in the order they
// arrived, and remembers, for each file, the ticket of the body last moved
// there: an older body that comes back later must not replace a newer one.
// Used on the window's thread only.
struct BodyTickets
{
    quint64 last = 0;
    QHash<QString, quint64> movedIn;
};

BodyTickets &bodyTickets()
{
    static BodyTickets tickets;
    return tickets;
}

} // namespace

void Node::connectionDidFinishLoading()
{
    setLastUpdateNow();
    calculateNextUpdate();

    if (_receivedLength == 0) {
        failFinishedDownload(QStringLiteral("Download of \"%1\" Failed: data length is zero (the file may not be "
                                            "available at this time)")
                                 .arg(_itemName),
                             tr("nothing received"));
        return;
    }
    // A compressed body sent without a length is whole when it decodes to its
    // end: gzip's trailer checks the length and CRC of what it holds.
    const bool decodedToItsEnd = _decoder && _expectedContentLength < 0 && _decoder->finish();
    if (_receivedLength != _expectedContentLength && !_overrideDataMismatch && !decodedToItsEnd) {
        failFinishedDownload(QStringLiteral("Download of \"%1\" Failed: data length does not match expected size "
                                            "(the file may not be available at this time)")
                                 .arg(_itemName),
                             tr("not the length the server announced"));
        return;
    }
    if (const QString problem = finishedBodyProblem(); !problem.isEmpty()) {
        failFinishedDownload(QStringLiteral("Download of \"%1\" Failed: %2").arg(_itemName, problem), problem);
        return;
    }
    checkBodyOnWorker();
}

void Node::checkBodyOnWorker()
{
    const quint64 ticket = ++bodyTickets().last;
    _pendingTicket = ticket;
    // Checked where it was written, before it can replace the earlier file.
    // The worker gets the temporary file's path, which nothing here writes or
    // reads while it waits; a cancel removes the file, and the worker's
    // verdict on it is then dropped.
    NodeWorkers::BodyJob job{_receivedData->temporaryPath(), _fileType, _destFileName, _bodyCheck,
                             _services.clock().now()};
    NodeWorkers::instance().checkBody(
        this, std::move(job), [this, ticket](BodyKind::Verdict verdict) { bodyChecked(ticket, std::move(verdict)); });
}

void Node::bodyChecked(quint64 ticket, BodyKind::Verdict verdict)
{
    if (ticket != _pendingTicket)
        return;
    if (!verdict.problem.isEmpty()) {
        // Caught mid-rewrite, the server has the whole file a moment later;
        // sooner than a minute a proxy may hand back the same body.
        if (verdict.moreAfterDocument && !_isRefetch) {
            _refetchDate = _services.clock().now().addSecs(kRefetchSeconds);
            const QString reason =
                QStringLiteral("served while being rewritten; fetched again in %1 s").arg(kRefetchSeconds);
            failFinishedDownload(QStringLiteral("Download of \"%1\" Failed: %2").arg(_itemName, reason), reason);
            return;
        }
        failFinishedDownload(QStringLiteral("Download of \"%1\" Failed: %2").arg(_itemName, verdict.problem),
                             verdict.problem);
        return;
    }
    _pendingValues = std::move(verdict.values);
    // A picture that changed leaves its earlier copy in the history first.
    if (_fileType == 0 && QFileInfo(_filePath).isFile())
        keepEarlierCopyOnWorker(ticket);
    else
        commitBody(ticket);
}

void Node::keepEarlierCopyOnWorker(quint64 ticket)
{
    NodeWorkers::CopyJob job{_destFileName, _filePath, _receivedData->temporaryPath(), _lastSuccessDate,
                             PictureHistory::Limits::stored(_services.settings())};
    NodeWorkers::instance().keepEarlierCopy(this, std::move(job), [this, ticket](bool) { commitBody(ticket); });
}

void Node::commitBody(quint64 ticket)
{
    if (ticket != _pendingTicket)
        return;
    quint64 &movedIn = bodyTickets().movedIn[_filePath];
    // Another item of the same file has moved a body there that arrived
    // after this one: that file is the newer, and it stays.
    const bool newerThere = movedIn > ticket;
    // Written beside the target and renamed over it: an earlier file is
    // replaced in one step or not at all.
    if (!newerThere && !_receivedData->commit()) {
        failFinishedDownload(QStringLiteral("Download of \"%1\" Failed: %2").arg(_itemName, unableToWrite()),
                             unableToWrite());
        return;
    }
    if (!newerThere)
        movedIn = ticket;

    noteSuccessfulDownload();
    // Values of the older body would not describe the file: the owner reads
    // the file instead.
    _checkedValues = newerThere ? std::any() : std::exchange(_pendingValues, std::any());
    setStatusMessage(checkMark(), QString());
    Q_EMIT fileLoaded(this);
    resetDownload();
}

void Node::connectionDidFailWithError(const HttpError &error)
{
    const QString address =
        error.failingURLString.isEmpty() ? HttpConnection::displayString(QUrl(_sourceURL)) : error.failingURLString;
    failDownload(QStringLiteral("Download of \"%1\" Failed: %2 %3").arg(_itemName, error.localizedDescription, address),
                 error.localizedDescription);
}

void Node::failDownload(const QString &message, const QString &reason)
{
    noteFailedDownload(reason);
    // Stop the transfer first (a connection that failed by itself is already
    // stopped), so that nothing more of it arrives while the owner handles it.
    cancelConnection();
    // The partial body goes before the owner hears: the data folder then
    // holds the earlier file only.
    _receivedData.reset();
    Q_EMIT downloadFailed(this, message);
    setLastUpdateNow();
    calculateNextUpdate();
    setStatusMessage(QStringLiteral("Err"), errorLongStatus());
    resetDownload();
}

void Node::failFinishedDownload(const QString &message, const QString &reason)
{
    noteFailedDownload(reason);
    _receivedData.reset();
    setStatusMessage(QStringLiteral("Err"), errorLongStatus());
    Q_EMIT downloadFailed(this, message);
    resetDownload();
}

// --- Schedule ---------------------------------------------------------------

void Node::setAutoUpdates(bool autoUpdates)
{
    _autoUpdates = autoUpdates;
    NodeKeys::autoUpdate.write(_services.settings(), _destFileName, autoUpdates);
    calculateNextUpdate();
    Q_EMIT updateSettingsChanged(this);
}

void Node::setAutoUpdateRate(int rateCode)
{
    _autoUpdateRate = rateCode;
    NodeKeys::autoUpdateRate.write(_services.settings(), _destFileName, rateCode);
    calculateNextUpdate();
    Q_EMIT updateSettingsChanged(this);
}

void Node::setDownloadsAtStartup(bool downloadsAtStartup)
{
    _downloadsAtStartup = downloadsAtStartup;
    NodeKeys::downloadAtStartup.write(_services.settings(), _destFileName, downloadsAtStartup);
}

int Node::nextUpdateInMinutes() const
{
    return intervalMinutesForRate(_autoUpdateRate);
}

void Node::calculateNextUpdate()
{
    _nextUpdateDate = QDateTime();
    const QDateTime next = _lastUpdateDate.addSecs(static_cast<qint64>(nextUpdateInMinutes()) * 60);
    _nextUpdateString = formatCalendarDate(next, QString::fromLatin1(kNextUpdateFormat));
    _shortNextUpdateString = formatCalendarDate(next, QString::fromLatin1(kShortDateFormat));
    _nextUpdateDate = next;
}

void Node::setLastUpdateNow()
{
    _lastUpdateDate = _services.clock().now();
    _lastUpdateString = formatCalendarDate(_lastUpdateDate, QString::fromLatin1(kLongDateFormat));
    _shortLastUpdateString = formatCalendarDate(_lastUpdateDate, QString::fromLatin1(kShortDateFormat));
}

bool Node::checkAutoUpdate() const
{
    if (isDrawn())
        return false;
    if (isDownloading())
        return false;
    const QDateTime now = _services.clock().now();
    if (_refetchDate.isValid() && now >= _refetchDate)
        return true;
    if (!_autoUpdates)
        return false;
    if (!_nextUpdateDate.isValid())
        return true;
    if (_nextUpdateDate == now)
        return true;
    return now > _nextUpdateDate;
}

// --- Stored schedule and last success -----------------------------------------

void Node::loadSchedule()
{
    // Key by key, what the user chose wins; the definition fills in the rest.
    const DefinitionSchedule proposed = definitionSchedule(_dict);
    _autoUpdates = storedOr(_services.settings(), NodeKeys::autoUpdate, _destFileName, proposed.autoUpdates);
    _autoUpdateRate = storedOr(_services.settings(), NodeKeys::autoUpdateRate, _destFileName, proposed.rateCode);
    _downloadsAtStartup =
        storedOr(_services.settings(), NodeKeys::downloadAtStartup, _destFileName, proposed.downloadsAtStartup);
    // Settings kept from when the item was fetched do not make it fetch.
    if (isDrawn()) {
        _autoUpdates = false;
        _downloadsAtStartup = false;
    }
}

void Node::loadLastSuccess()
{
    // The moment describes the file held: without a file there is none.
    _lastSuccessDate = QDateTime();
    if (!fileDownloaded())
        return;
    if (const std::optional<QDateTime> date = storedInstant(NodeKeys::lastSuccessUTC, NodeKeys::lastSuccess)) {
        _lastSuccessDate = *date;
        return;
    }
    // A file fetched before the moment was kept: its own time tells when.
    _lastSuccessDate = QFileInfo(_filePath).lastModified().toLocalTime();
}

void Node::storeLastSuccess() const
{
    const bool known = _lastSuccessDate.isValid();
    NodeKeys::lastSuccess.write(_services.settings(), _destFileName,
                                known ? formatCalendarDate(_lastSuccessDate, QString::fromLatin1(kLongDateFormat))
                                      : QString());
    NodeKeys::lastSuccessUTC.write(_services.settings(), _destFileName,
                                   known ? formatUtcInstant(_lastSuccessDate) : QString());
}

QString Node::lastSuccess() const
{
    return _lastSuccessDate.isValid() ? formatCalendarDate(_lastSuccessDate, QString::fromLatin1(kLongDateFormat))
                                      : tr("Unknown");
}

void Node::noteSuccessfulDownload()
{
    _lastSuccessDate = _services.clock().now();
    _lastDownloadFailed = false;
}

void Node::noteFailedDownload(const QString &reason)
{
    _lastDownloadFailed = true;
    _lastFailureReason = reason;
}

void Node::emptyCache()
{
    removeDataFile();
    // A download under way brings a file of its own; a file that could not be
    // deleted is still what the node holds.
    if (_isDownloading || fileDownloaded())
        return;
    _lastSuccessDate = QDateTime();
    _lastDownloadFailed = false;
    setStatusMessage(noFileStatus(), isDrawn() ? notDrawnLongStatus() : noFileLongStatus());
}

void Node::noteDrawn(const QDateTime &dataReadAt)
{
    _lastSuccessDate = _services.clock().now();
    _lastDownloadFailed = false;
    setStatusMessage(checkMark(),
                     tr("Drawn from data read %1")
                         .arg(formatCalendarDate(dataReadAt.toLocalTime(), QString::fromLatin1(kNextUpdateFormat))));
}
