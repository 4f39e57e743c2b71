// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Leaks on purpose from inside a Qt callback, a QTimer's slot, so that the
// event loop's frames (Qt's and GLib's) are on the stack of the allocation, as
// they are for most of the program's own. Run under LeakSanitizer with the
// project's suppressions, it must end with LeakSanitizer's report: a
// suppression broad enough to hide this leak would hide the program's own.

#include <QGuiApplication>
#include <QTimer>

#include <cstring>

namespace {

// Where the leaked block's address is dropped, so that nothing points to it
// once the slot has run.
char *volatile lastBlock = nullptr;

void leakFromTimerSlot()
{
    char *block = new char[4096];
    std::memset(block, 0x2a, 4096);
    lastBlock = block;
    lastBlock = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QTimer::singleShot(0, &application, [&application] {
        leakFromTimerSlot();
        application.quit();
    });
    return application.exec();
}
