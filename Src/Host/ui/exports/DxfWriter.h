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

private:
    void group(int code, const QByteArray& value);
    void group(int code, double value);
    void point(int code, QPointF place);

    QByteArray m_entities;
};

} // namespace host
