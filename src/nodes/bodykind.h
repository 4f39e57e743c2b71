// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The check a finished download passes before it may replace the item's
// earlier file: that the body is of the item's kind.
//
// - A picture ("FileType" 0) is a raster picture the views show (JPEG, PNG,
//   GIF; WebP where Qt reads it) whose header gives a size within the decode
//   limits.
// - A JSON document ("FileType" 2) parses as JSON.
// - Nothing else is an HTML document unless its file name says so (.htm,
//   .html); beyond that any bytes are allowed.
namespace BodyKind {
// Why the body in the file at `path` is not of the kind of an item of
// `fileType` stored as `fileName`, as the end of a failure message ("the
// server sent an HTML page, not a picture"); an empty text when it is.
QString problem(const QString &path, int fileType, const QString &fileName);

// Whether `head`, the first bytes of a body, opens an HTML document: after
// any white space, "<!DOCTYPE html" or "<html", in any case.
bool startsLikeHtml(QByteArrayView head);
} // namespace BodyKind
