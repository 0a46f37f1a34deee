#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>

namespace host {

/// A drawing of lines and texts in the oldest ASCII form of DXF, which every CAD program reads. Texts are in
/// the Chinese code page that the header names; a character outside it is written as a Unicode escape.
class DxfWriter
{
public:
    DxfWriter();

    void line(QPointF from, QPointF to);
    /// `place` is the left end of the text's base line.
    void text(QPointF place, double height, const QString& text);

    /// The whole file.
    QByteArray bytes() const;

    /// How a text's character is written: in the code page, in one byte or in two; outside it as a Unicode
    /// escape, `\U+XXXX`, or beyond U+FFFF, which the escape cannot hold, as `?`; a control character as a
    /// space.
    static QByteArray encoded(uint character);
    /// A text as the file holds it, as a reader of the code page sees it: an escape stays as it is written.
    static QString decoded(const QByteArray& bytes);

private:
    void group(int code, const QByteArray& value);
    void group(int code, double value);
    void point(int code, QPointF place);

    QByteArray m_entities;
};

} // namespace host
