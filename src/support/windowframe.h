#pragma once

#include <QByteArray>

class QWidget;

// Restores a window's frame stored by saveGeometry(). Answers false when there
// is none or it cannot be read. A frame stored on a larger screen, or one since
// rearranged, is brought onto the window's screen: as large as that allows and
// with room for the title bar, so that the whole window can be seen and moved.
bool restoreWindowFrame(QWidget *window, const QByteArray &frame);
