// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QSvgRenderer;

// An SVG picture drawn at the pixel sizes asked for. With a folder for them
// (setKeptFolder, which the program sets at start-up), each drawing is kept
// there under the SVG's content and the pixel size, with the picture's own
// size beside it: a later start reads the pixels back instead of parsing and
// drawing the SVG again. A changed file has another content and so another
// name; the drawings of the old one are simply no longer asked for.
class DrawnSvg
{
public:
    explicit DrawnSvg(const QString &path);
    ~DrawnSvg();

    // The picture's own size; empty when the file is no SVG we can draw.
    QSize defaultSize();
    // The picture drawn to fill `pixels` (ARGB32, premultiplied, transparent
    // where it draws nothing); null when it cannot be drawn.
    QImage image(const QSize &pixels);

    // Where the drawings are kept; empty (the default) keeps none.
    static void setKeptFolder(const QString &folder);
    static QString keptFolder();

private:
    QSvgRenderer &renderer();
    QString keptPath(const QString &suffix);
    void readKeptSize();

    QString _path;
    QByteArray _key;
    bool _keyRead = false;
    std::unique_ptr<QSvgRenderer> _renderer;
    std::optional<QSize> _defaultSize;
};
