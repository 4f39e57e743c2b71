// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nodes/bodykind.h"
#include "nodes/outlineitem.h"
#include "platform/httpconnection.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <any>
#include <memory>
#include <optional>
#include <utility>

class AtomicFileWriter;
class ContentDecoder;
class Services;
template <typename T> struct SettingKey;

// One downloadable item: its definition, its persisted schedule settings, its
// download and its update schedule.
//
// The node's settings belong to its file name ("DestFileName"): two
// definitions with the same file name share one file and one set of settings
// (see nodekeys.h).
//
// A node has one owner, which holds it by std::unique_ptr: a domain of an
// image group, the bulletin view or the fetch command. What happens to it is
// told through its signals, emitted synchronously from within the call that
// caused them; its queue connects to them (DownloadQueue::watchNode). A body
// that has arrived is checked, and a picture's earlier file kept, on the
// workers (NodeWorkers): the download ends, with fileLoaded or
// downloadFailed, from the event loop once they are done. Until then the node
// is still downloading, and a cancel or a reset drops their result.
class Node : public QObject, public OutlineItem
{
    Q_OBJECT

public:
    // Builds the node from its definition (copied) and the data folder. A
    // definition whose "DestFileName" is not a plain file name gets no file
    // path: the node never writes or deletes a file and its downloads fail
    // before they begin. The node keeps its settings in the services' store,
    // which, with the rest of `services`, must outlive it.
    Node(Services &services, const QVariantMap &dictionary, const QString &dataFolderPath, bool overrideDataMismatch);
    ~Node() override;

    // The cap on a body's size in force (the stored value, or 256 when that is
    // no usable number).
    qint64 maximumDownloadMegabytes() const;
    // The cap on a body's size in bytes once decoded: the definition's
    // "MaxBytes" where it gives a smaller one than the global cap.
    qint64 maximumBodyBytes() const;
    // The interval of a rate code in minutes (5 for any code outside 0 to 7).
    static int intervalMinutesForRate(int rateCode);

    // Record accessors.
    QString itemName() const override { return _itemName; }
    QString nodeTitle() const { return _nodeTitle; }
    QString itemDescription() const { return _itemDescription; }
    // The "DataSource" value, or a null text when the definition has none.
    QString dataSource() const;
    // The "URL" value: only the first part of the source address.
    QString URL() const;
    // Why the node may not be fetched now, empty when it may: its
    // "EnabledBySetting" names a setting that is off, or its address holds
    // placeholders of the place and no place is stored (see
    // addressplaceholders.h). Such a node is neither queued nor failed.
    QString fetchBlocker() const;
    // The address a download asks for: the source address with the stored
    // place filled in; empty when it cannot be filled.
    QString addressToFetch() const;
    QString fileName() const { return _destFileName; }
    QString filePath() const { return _filePath; }
    QString sourceURL() const { return _sourceURL; }
    int fileType() const { return _fileType; }
    QString itemStatus() const override { return _statusMessage; }
    QString longStatus() const { return _longStatusMessage; }
    QString lastUpdate() const;
    QString shortLastUpdate() const;
    QString nextUpdate() const;
    QString shortNextUpdate() const;
    // When the file the node holds was fetched: the last successful download
    // (the file's own time for a file from before that was kept), none without
    // a file. The last update, by contrast, is the last attempt of any outcome.
    QDateTime lastSuccessDate() const { return _lastSuccessDate; }
    // That moment in the last update's long form, or "Unknown".
    QString lastSuccess() const;
    // The last download of this run failed (it is not kept across runs).
    bool lastDownloadFailed() const { return _lastDownloadFailed; }
    // Why it failed, in a few words ("not found (404)"); empty unless it did.
    QString lastFailureReason() const { return _lastDownloadFailed ? _lastFailureReason : QString(); }
    bool fileDownloaded() const;
    bool isDownloading() const { return _isDownloading; }
    bool autoUpdates() const { return _autoUpdates; }
    int autoUpdateRate() const { return _autoUpdateRate; }
    bool downloadsAtStartup() const { return _downloadsAtStartup; }
    bool overrideDataMismatch() const { return _overrideDataMismatch; }
    QDateTime lastUpdateDate() const { return _lastUpdateDate; }
    QDateTime nextUpdateDate() const { return _nextUpdateDate; }
    qint64 bytesReceived() const { return _bytesReceived; }
    qint64 expectedContentLength() const { return _expectedContentLength; }
    const QVariantMap &dictionary() const { return _dict; }
    // A drawn item (see definitionreader.h): the program draws its picture
    // from data it has read, so the node never downloads, never updates on a
    // schedule of its own and keeps no history; its owner redraws it.
    bool isDrawn() const { return !_drawnKind.isEmpty(); }
    QString drawnKind() const { return _drawnKind; }
    // The picture of a drawn item has been written to the file path, from
    // data read at `dataReadAt` (messageChanged is emitted).
    void noteDrawn(const QDateTime &dataReadAt);

    // OutlineItem: a node is a leaf row.
    bool isNode() const override { return true; }
    bool expandable() const override { return false; }
    OutlineItem *childAtIndex(int index) const override;
    int childrenCount() const override { return 0; }

    // The check a JSON body passes before it may replace the file, in place
    // of the plain JSON parse: the owner's reader, whose values come back
    // through takeCheckedValues.
    void setBodyCheck(BodyKind::Check check) { _bodyCheck = std::move(check); }
    // What the check read from the body now in the file (empty before a
    // checked download); handed over once.
    std::any takeCheckedValues() { return std::exchange(_checkedValues, std::any()); }
    // A JSON body was a whole document followed by more bytes, as a file
    // served while it is being rewritten is: the node is fetched once more
    // at this moment (invalid when no such fetch is due).
    QDateTime refetchDate() const { return _refetchDate; }
    static constexpr int kRefetchSeconds = 60;

    // The one way the status texts change; emits messageChanged afterwards.
    void setStatusMessage(const QString &shortStatus, const QString &longStatus);
    // Deletes the node's file when there is one; the outcome is not checked.
    void removeDataFile();
    // Deletes the file and shows what is left: no file, no last success, the
    // status of a node never fetched (messageChanged is emitted).
    void emptyCache();
    // Stores the last update text; called once, at termination.
    void cleanup();

    // Download.
    void beginDownloadingData();
    void cancelDownloading();
    void beginOrCancelDownload();
    // Drops the connection and the partly written body (its temporary file)
    // without cancelling or reporting.
    void resetDownload();

    // The handlers of the running connection's signals. They may be called
    // directly, without a connection, to play a download through.
    void connectionDidReceiveResponse(const HttpResponse &response);
    void connectionDidReceiveData(QByteArrayView piece);
    void connectionDidFinishLoading();
    void connectionDidFailWithError(const HttpError &error);

    // Schedule.
    void setAutoUpdates(bool autoUpdates);
    void setAutoUpdateRate(int rateCode);
    void setDownloadsAtStartup(bool downloadsAtStartup);
    int nextUpdateInMinutes() const;
    void calculateNextUpdate();
    void setLastUpdateNow();
    bool checkAutoUpdate() const;

Q_SIGNALS:
    // The status texts have just changed.
    void messageChanged(Node *node);
    // The downloaded file has been written to the node's file path.
    void fileLoaded(Node *node);
    // A download failed or could not begin; `message` is the finished log text.
    void downloadFailed(Node *node, const QString &message);
    // setAutoUpdates or setAutoUpdateRate changed the schedule.
    void updateSettingsChanged(Node *node);

private:
    // The three schedule settings: the stored ones, else the definition's.
    void loadSchedule();
    void loadLastSuccess();
    // The moment stored under `instantKey`, else the local-time text under
    // `textKey`; none when neither can be read.
    std::optional<QDateTime> storedInstant(const SettingKey<QString> &instantKey,
                                           const SettingKey<QString> &textKey) const;
    void storeLastSuccess() const;
    void noteSuccessfulDownload();
    // `reason` says why in a few words, for the status's tooltip.
    void noteFailedDownload(const QString &reason);

    // Ends a running download with a failure found by the node itself (HTTP
    // status, size limit): the same order as a connection failure.
    // `message` goes to the log, `reason` to the status's tooltip.
    void failDownload(const QString &message, const QString &reason);
    // Ends a download whose body was checked and found wanting.
    void failFinishedDownload(const QString &message, const QString &reason);
    void cancelConnection();
    // Stops the connection and lets it go once the event loop runs: this may
    // be called from within one of its signals.
    void dropConnection();
    // Appends a piece of the body to the temporary file beside the target,
    // made with the first piece. A failed write is remembered and reported
    // when the body has ended, after the length checks.
    void storePiece(QByteArrayView piece);
    void writeToFile(QByteArrayView bytes);
    // Sets up the decoding of a body sent with a content encoding; false
    // (and the download failed) for an encoding the node cannot decode.
    bool prepareDecoding(const QByteArray &contentEncoding);
    // Why the body that has fully arrived cannot even be checked (damaged
    // encoding, nothing to write, a file that could not be written); empty
    // when it can.
    QString finishedBodyProblem();
    // Hands the body to the body worker; the item shows as downloading until
    // its verdict is back (bodyChecked).
    void checkBodyOnWorker();
    void bodyChecked(quint64 ticket, BodyKind::Verdict verdict);
    // A picture's earlier file goes into the history (on its worker) before
    // the new body replaces it.
    void keepEarlierCopyOnWorker(quint64 ticket);
    // Moves the checked body over the earlier file and ends the download,
    // unless a newer body of the same file has been moved there meanwhile.
    void commitBody(quint64 ticket);
    // "data exceeds 16 MB".
    QString exceedsLimitMessage(qint64 bytes) const;
    // "larger than 16 MB", as a failure's reason.
    QString exceedsLimitReason(qint64 bytes) const;
    // "unable to write file", with the system's reason where there is one.
    QString unableToWrite() const;

    Services &_services;
    QVariantMap _dict;
    QString _dataFolderPath;
    QString _destFileName;
    QString _drawnKind;
    QString _itemName;
    QString _nodeTitle;
    QString _itemDescription;
    int _fileType = 0;
    QString _lastUpdateString;
    QString _shortLastUpdateString;
    QDateTime _lastUpdateDate;
    QString _nextUpdateString;
    QString _shortNextUpdateString;
    QDateTime _nextUpdateDate;
    QString _statusMessage;
    QString _longStatusMessage;
    bool _autoUpdates = false;
    int _autoUpdateRate = 0;
    bool _downloadsAtStartup = false;
    bool _overrideDataMismatch = false;
    // A child of the node while it runs.
    HttpConnection *_download = nullptr;
    // The body so far goes straight to a temporary file beside the target, so
    // that memory stays the same whatever the body's size.
    std::unique_ptr<AtomicFileWriter> _receivedData;
    // Undoes a content encoding on the way to the temporary file; none for
    // a body sent as it is.
    std::unique_ptr<ContentDecoder> _decoder;
    // The bytes that came over the wire, before any decoding: what the
    // announced length and the size limit are checked against.
    qint64 _receivedLength = 0;
    bool _isDownloading = false;
    QString _sourceURL;
    QString _filePath;
    // 64-bit so that neither counter can overflow on a large body.
    qint64 _bytesReceived = 0;
    qint64 _expectedContentLength = 0;
    QDateTime _lastSuccessDate;
    bool _lastDownloadFailed = false;
    BodyKind::Check _bodyCheck;
    std::any _checkedValues;
    // The body handed to the workers (0 while none is): a result for any
    // other ticket belongs to a body dropped since, and is dropped too.
    quint64 _pendingTicket = 0;
    // What the check read from the pending body, until it is moved in place.
    std::any _pendingValues;
    QDateTime _refetchDate;
    // The download under way is the one extra fetch of a rewritten body:
    // a second such body waits for the schedule.
    bool _isRefetch = false;
    QString _lastFailureReason;
};
