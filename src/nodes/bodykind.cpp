// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/bodykind.h"

#include "platform/picturefile.h"

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// Decides whether a downloaded file holds the kind of data its item expects, and words the reason
// when it does not. verdict() reads the start of the file and branches on the type: pictures are
// judged by their content and header, without decoding the pixels, while other bodies are refused
// if they open as HTML and then go to the owner's check or, for JSON, a plain parse. Those two run
// over the mapped file, after the cheaper test on its start. An empty problem text means the body
// is accepted.
constexpr int kPictureType = 0;
constexpr int kJsonType = 2;
// Enough of the start of a body to tell what it is.
constexpr qint64 kHeadLength = 1024;

QByteArray readHead(const QString &path)
{
    QFile file(path);
    // An unreadable file gives the same empty head as an empty one. None of the prefix tests match
    // it, so it is not reported at this point.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(kHeadLength);
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

QByteArrayView withoutLeadingSpace(QByteArrayView head)
{
    // A UTF-8 byte order mark counts as white space here.
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    // Only the view shrinks; it still points into the caller's bytes, which must outlive the
    // result.
    while (!head.isEmpty() && isWhiteSpace(head.front()))
        head = head.sliced(1);
    return head;
}

// `text` starts with the tag name `name` (lower case), in any case, and the
// name ends there.
bool startsWithTag(QByteArrayView text, QByteArrayView name)
{
    // The length is tested first because first() must not be asked for more bytes than the view
    // has.
    if (text.size() < name.size() || QByteArrayView(text.first(name.size())).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    if (text.size() == name.size())
        return true;
    // The name has to end here: "<html>" and "<html lang" match, "<htmlx" does not.
    const char next = text[name.size()];
    return isWhiteSpace(next) || next == '>' || next == '/';
}

bool startsLikeSvg(QByteArrayView head)
{
    // Searched for anywhere in the head, since an XML declaration or comments may come before the
    // tag.
    return QByteArray(head.constData(), head.size()).toLower().contains("<svg");
}

bool startsLikeGzip(QByteArrayView head)
{
    return head.startsWith("\x1F\x8B");
}

bool isHtmlFileName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

QString pictureProblem(const QString &path, QByteArrayView head)
{
    if (BodyKind::startsLikeHtml(head))
        return QStringLiteral("the server sent an HTML page, not a picture");
    QImageReader reader(path);
    // The format is taken from the bytes, since the file's suffix says nothing about what the
    // server really sent.
    reader.setDecideFormatFromContent(true);
    // Qt's SVG reader claims any gzip data as a compressed drawing.
    if (startsLikeGzip(head))
        return QStringLiteral("the server sent compressed data, not a picture");
    const QByteArray format = reader.canRead() ? reader.format().toLower() : QByteArray();
    // Without an SVG plugin Qt reports no format for a drawing, so the search for the tag keeps
    // the message the same either way.
    if (format == "svg" || format == "svgz" || (format.isEmpty() && startsLikeSvg(head)))
        return QStringLiteral("the server sent an SVG drawing, not a picture");
    const QString shown = QString::fromLatin1(PictureFile::shownFormatsText());
    if (format.isEmpty())
        return QStringLiteral("the server sent data that is not a %1 picture").arg(shown);
    if (!PictureFile::isShownFormat(format))
        return QStringLiteral("the server sent a %1 picture, not a %2 one")
            .arg(QString::fromLatin1(format.toUpper()), shown);
    const QSize pixels = reader.size();
    if (!pixels.isValid() || pixels.isEmpty())
        return QStringLiteral("the server sent a damaged picture");
    // Judged from the size in the header, so a small file that declares huge dimensions is refused
    // before memory is taken for its pixels.
    if (!PictureFile::withinDecodeLimits(pixels))
        return QStringLiteral("the picture's %1 x %2 pixels are more than this program decodes")
            .arg(pixels.width())
            .arg(pixels.height());
    return QString();
}

// Runs `check` over the file's bytes where they lie: mapped rather than
// read, so that the body is not copied.
BodyKind::Verdict checkMapped(const QString &path, const BodyKind::Check &check, const QDateTime &now)
{
    BodyKind::Verdict unreadable{QStringLiteral("the data could not be read back"), false, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable;
    const qint64 size = file.size();
    // A mapping of zero bytes is not possible, so an empty file ends as unreadable and a check is
    // not called with an empty body.
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return unreadable;
    // The view is valid only until unmap(), so a check must copy whatever it keeps in the
    // verdict's values.
    BodyKind::Verdict verdict = check(QByteArrayView(mapped, qsizetype(size)), now);
    file.unmap(mapped);
    return verdict;
}

BodyKind::Verdict parsesAsJson(QByteArrayView body, const QDateTime &)
{
    QJsonParseError error{};
    // fromRawData() wraps the mapped bytes without copying them. The parsed document is dropped;
    // only the error matters here.
    QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), body.size()), &error);
    if (error.error == QJsonParseError::NoError)
        return {};
    // GarbageAtEnd means a complete document came first, as in "{} {}", and sets
    // moreAfterDocument; other parse errors leave it false.
    return {QStringLiteral("the server sent data that is not a JSON document (%1 at byte %2)")
                .arg(error.errorString())
                .arg(error.offset),
            error.error == QJsonParseError::GarbageAtEnd,
            {}};
}

} // namespace

bool BodyKind::startsLikeHtml(QByteArrayView head)
{
    const QByteArrayView text = withoutLeadingSpace(head);
    return startsWithTag(text, "<!doctype html") || startsWithTag(text, "<html");
}

QString BodyKind::problem(const QString &path, int fileType, const QString &fileName)
{
    // With an empty Check, verdict() falls back on its own rules for the type. The null time does
    // no harm, because the plain JSON parse ignores it.
    return verdict(path, fileType, fileName, Check(), QDateTime()).problem;
}

BodyKind::Verdict BodyKind::verdict(const QString &path, int fileType, const QString &fileName, const Check &check,
                                    const QDateTime &now)
{
    const QByteArray head = readHead(path);
    // Pictures return here, so an owner's check is not consulted for them.
    if (fileType == kPictureType)
        return {pictureProblem(path, head), false, {}};
    // Comes before the checks, so that an error page sent in place of JSON is named as such and
    // not reported as a parse error.
    if (startsLikeHtml(head) && !isHtmlFileName(fileName))
        return {fileType == kJsonType ? QStringLiteral("the server sent an HTML page, not a JSON document")
                                      : QStringLiteral("the server sent an HTML page, not the document asked for"),
                false,
                {}};
    // The owner's check replaces the plain parse, so JSON is not parsed a second time.
    if (check)
        return checkMapped(path, check, now);
    if (fileType == kJsonType)
        return checkMapped(path, Check(parsesAsJson), now);
    return {};
}
