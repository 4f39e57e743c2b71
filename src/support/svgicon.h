// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace SvgIcon {

// An SVG file as an icon, drawn by DrawnSvg at exactly the pixels each request
// asks for (and so kept between runs), without Qt's SVG icon plugin. Any
// other picture file is an icon as Qt reads it.
QIcon fromFile(const QString &path);

} // namespace SvgIcon
