// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The outcome of saving a picture under a name the user chose.
struct PictureSaveResult
{
    bool saved = false;
    // The file written (the chosen name, with a suffix added when it had none).
    QString path;
    // Why nothing was written, for the user.
    QString error;
};

// Saves the picture file at `source` as `target`, in the format that the
// target's suffix names: the file's own bytes when that is the picture's
// format already, else the picture converted (QImageWriter). A target
// without a suffix gets the source file's own, and the bytes as they are. The
// target is replaced in one step or not at all.
PictureSaveResult savePictureAs(const QString &source, const QString &target);
