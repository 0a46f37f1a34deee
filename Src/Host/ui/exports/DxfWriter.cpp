#include "DxfWriter.h"

#include <QTextCodec>

namespace host {
namespace {

// The code page of simplified Chinese, by the name that the header gives it.
constexpr char kCodePage[] = "ANSI_936";
constexpr char kCodec[] = "GBK";

/// A group is its code, right-aligned in three places, and its value, each on a line.
QByteArray groupOf(int code, const QByteArray& value)
{
    return QByteArray::number(code).rightJustified(3, ' ') + '\n' + value + '\n';
}

} // namespace

DxfWriter::DxfWriter() = default;

QByteArray DxfWriter::encoded(uint character)
{
    const QTextCodec* codec = QTextCodec::codecForName(kCodec);
    const QString one = QString::fromUcs4(&character, 1);
    if (character < 0x20)
        return " "; // a line break would end the group
    if (codec->canEncode(one))
        return codec->fromUnicode(one);
    if (character <= 0xFFFF)
        return "\\U+" + QByteArray::number(character, 16).toUpper().rightJustified(4, '0');
    return "?";
}

QString DxfWriter::decoded(const QByteArray& bytes)
{
    return QTextCodec::codecForName(kCodec)->toUnicode(bytes);
}

void DxfWriter::group(int code, const QByteArray& value)
{
    m_entities += groupOf(code, value);
}

void DxfWriter::group(int code, double value)
{
    group(code, QByteArray::number(value, 'f', 3));
}

void DxfWriter::point(int code, QPointF place)
{
    group(code, place.x());
    group(code + 10, place.y());
    group(code + 20, 0.0);
}

void DxfWriter::line(QPointF from, QPointF to)
{
    group(0, "LINE");
    group(8, "0");
    point(10, from);
    point(11, to);
}

void DxfWriter::text(QPointF place, double height, const QString& text)
{
    group(0, "TEXT");
    group(8, "0");
    point(10, place);
    group(40, height);
    QByteArray bytes;
    for (const uint character : text.toUcs4())
        bytes += encoded(character);
    group(1, bytes);
}

QByteArray DxfWriter::bytes() const
{
    return groupOf(0, "SECTION") + groupOf(2, "HEADER") + groupOf(9, "$ACADVER") + groupOf(1, "AC1009")
           + groupOf(9, "$DWGCODEPAGE") + groupOf(3, kCodePage) + groupOf(0, "ENDSEC") + groupOf(0, "SECTION")
           + groupOf(2, "ENTITIES") + m_entities + groupOf(0, "ENDSEC") + groupOf(0, "EOF");
}

} // namespace host
