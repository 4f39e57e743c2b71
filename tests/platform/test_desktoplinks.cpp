// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktoplinks.h"

#include <QtTest>

// Text from a link is judged by openableAddress() and handed on by openLinkText(), and both must
// agree on each row. Only http and https addresses with a host, and mailto with a recipient, get
// through. An opener set by the test takes the place of the real one and records the addresses, so
// nothing is opened on the desktop.
class TestDesktopLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each row, passed or failed. The opener holds a reference to a local list of the
    // test, which is gone by then, so it must not stay set.
    void cleanup() { DesktopLinks::setOpener({}); }
    void onlyWebAndMailAddressesOpen_data();
    void onlyWebAndMailAddressesOpen();
};

// An empty `opened` column means that the text must be refused; otherwise it holds the address
// expected to be handed on.
void TestDesktopLinks::onlyWebAndMailAddressesOpen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");

    QTest::newRow("https") << "https://sdo.gsfc.nasa.gov/data/"
                           << "https://sdo.gsfc.nasa.gov/data/";
    QTest::newRow("http") << "http://www.swpc.noaa.gov"
                          << "http://www.swpc.noaa.gov";
    // QUrl writes the scheme in lower case, so the check on it need not care how it was typed.
    QTest::newRow("upper-case scheme") << "HTTPS://www.swpc.noaa.gov/"
                                       << "https://www.swpc.noaa.gov/";
    QTest::newRow("blanks around") << "  https://www.swpc.noaa.gov/\n"
                                   << "https://www.swpc.noaa.gov/";
    QTest::newRow("query") << "https://www.star.nesdis.noaa.gov/GOES/fulldisk.php?sat=G19"
                           << "https://www.star.nesdis.noaa.gov/GOES/fulldisk.php?sat=G19";
    QTest::newRow("mailto") << "mailto:someone@example.org"
                            << "mailto:someone@example.org";

    QTest::newRow("file") << "file:///usr/bin/xterm"
                          << "";
    // The scheme decides, not the presence of a host.
    QTest::newRow("file with a host") << "file://localhost/etc/passwd"
                                      << "";
    QTest::newRow("plain path") << "/usr/bin/xterm"
                                << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("custom scheme") << "steam://run/1"
                                   << "";
    QTest::newRow("ftp") << "ftp://ftp.example.org/"
                         << "";
    QTest::newRow("smb") << "smb://server/share"
                         << "";
    // The right scheme alone is not enough: without a host, or a recipient in the next row, there
    // is nowhere to go.
    QTest::newRow("https without host") << "https:///nothing"
                                        << "";
    QTest::newRow("mailto without recipient") << "mailto:"
                                              << "";
    QTest::newRow("words") << "NOAA Space Weather Prediction Center"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
    // A blank inside the host makes the address invalid, unlike the blanks around an address
    // above, which are trimmed.
    QTest::newRow("broken") << "https://exa mple.org/"
                            << "";
}

void TestDesktopLinks::onlyWebAndMailAddressesOpen()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);

    const std::optional<QUrl> address = DesktopLinks::openableAddress(text);
    QCOMPARE(address.has_value(), !opened.isEmpty());

    QList<QUrl> handed;
    // Answering true stands for a successful opening, and openLinkText() is expected to pass that
    // on to its caller.
    DesktopLinks::setOpener([&handed](const QUrl &url) {
        handed.append(url);
        return true;
    });
    QCOMPARE(DesktopLinks::openLinkText(text), !opened.isEmpty());
    // Compares the whole list, so an address handed on twice fails, as does a refused one that
    // reaches the opener although false was returned.
    QCOMPARE(handed, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

QTEST_GUILESS_MAIN(TestDesktopLinks)
#include "test_desktoplinks.moc"
