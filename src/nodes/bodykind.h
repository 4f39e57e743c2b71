// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <any>
#include <functional>

// The check a finished download passes before it may replace the item's
// earlier file: that the body is of the item's kind.
//
// - A picture ("FileType" 0) is a raster picture the views show (JPEG, PNG,
//   GIF; WebP where Qt reads it) whose header gives a size within the decode
//   limits.
// - A JSON document ("FileType" 2) parses as JSON, or, where the item's owner
//   gives a check of its own (its reader), passes that check.
// - Nothing else is an HTML document unless its file name says so (.htm,
//   .html); beyond that any bytes are allowed, unless the owner gives a
//   check of its own: a text the program reads into numbers (a bulletin)
//   must pass its reader too.
namespace BodyKind {

// What a check found in a body.
struct Verdict
{
    // Why the body may not replace the earlier file; empty when it may.
    QString problem;
    // The body was a whole JSON document followed by more bytes, as a file
    // served while it is being rewritten is: worth fetching again soon.
    bool moreAfterDocument = false;
    // What the check read, for the owner, so that the body is read once.
    std::any values;
};

// An owner's check of a JSON or text body: a pure function of the body and the
// moment it arrived, so that it may run on any thread.
using Check = std::function<Verdict(QByteArrayView body, const QDateTime &now)>;

// The check of the body in the file at `path`: problem() below, with
// `check` in place of the plain JSON parse when it is given.
Verdict verdict(const QString &path, int fileType, const QString &fileName, const Check &check, const QDateTime &now);

// Why the body in the file at `path` is not of the kind of an item of
// `fileType` stored as `fileName`, as the end of a failure message ("the
// server sent an HTML page, not a picture"); an empty text when it is.
QString problem(const QString &path, int fileType, const QString &fileName);

// Whether `head`, the first bytes of a body, opens an HTML document: after
// any white space, "<!DOCTYPE html" or "<html", in any case.
bool startsLikeHtml(QByteArrayView head);
} // namespace BodyKind
