// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/place.h"
#include "platform/preferences.h"

#include <QObject>
#include <QString>

#include <optional>

class Settings;

// The user's preferences while the desktop program runs: loaded from the
// settings store at start-up, changed at once by the preferences panel, the
// online commands and view switching, and written back at shutdown. It is the
// Preferences the rest of the program reads.
class PreferenceStore : public QObject, public Preferences
{
    Q_OBJECT

public:
    explicit PreferenceStore(QObject *parent = nullptr);

    // Registers the defaults, then reads every preference (no signal: the
    // views made so far take the loaded values from the caller).
    void load(Settings &settings);
    // Writes every preference, in table order; the caller flushes the store.
    void save(Settings &settings) const;
    // The text a group view shows when no description is on show: the file
    // read as UTF-8, empty when it cannot be read.
    void readDefaultDescription(const QString &path);

    bool isOnline() const override { return _isOnline; }
    bool logErrorsOnly() const override { return _logErrorsOnly; }
    bool beepOnErrors() const override { return _beepOnErrors; }
    bool downloadMissingData() const override { return _downloadMissingData; }
    float timeoutSeconds() const override { return _timeoutSeconds; }
    const QString &defaultDescription() const override { return _defaultDescription; }
    bool southernHemisphere() const { return _southernHemisphere; }
    // The user's place; none until one is given.
    const std::optional<Place> &place() const { return _place; }
    // The view index on show; -1 until the preferences are loaded.
    int lastView() const { return _lastView; }
    // The time-out as whole seconds: truncated toward zero, held within int.
    int timeoutWholeSeconds() const;

    void setOnline(bool on) { _isOnline = on; }
    void setLogErrorsOnly(bool on) { _logErrorsOnly = on; }
    void setBeepOnErrors(bool on) { _beepOnErrors = on; }
    void setDownloadMissingData(bool on) { _downloadMissingData = on; }
    void setSouthernHemisphere(bool on);
    void setTimeoutSeconds(float seconds) { _timeoutSeconds = seconds; }
    void setLastView(int viewIndex) { _lastView = viewIndex; }
    void setPlace(const std::optional<Place> &place);

    // The place stored in `settings`: none when a coordinate is missing or
    // does not read as degrees in range.
    static std::optional<Place> readPlace(const Settings &settings);

Q_SIGNALS:
    void southernHemisphereChanged(bool southern);
    void placeChanged();

private:
    bool _isOnline = true;
    bool _logErrorsOnly = false;
    bool _beepOnErrors = false;
    bool _downloadMissingData = true;
    bool _southernHemisphere = false;
    float _timeoutSeconds = 60.0f;
    int _lastView = -1;
    std::optional<Place> _place;
    QString _defaultDescription;
};
