/*
 * Checks and parses the text notation of column hoops, and converts bar levels and stream values.
 */
#include "host/CVKBarInfoModel.h"

#include <QDataStream>
#include <QRegularExpression>

QString barLevelToLetter(TRBQBarLevel level)
{
    // Level 1 gives A and level 2 gives B; the hoop parser below does the reverse.
    return QChar('A' + level - 1);
}

bool TTDRSBEColumnHoopBarInfos::setAsString(const QString& text) const
{
    // Takes "A8@100/200(4*4)", and also an empty text, since the whole form is optional.
    static const QRegularExpression form(R"(^([A-E]\d+(\.\d+)?@\d+(/\d+)*(\([\d*]+\))?)?$)");
    return form.match(text).hasMatch();
}

void TColumnHoopBarInfos2009::setAsString(const QString& text)
{
    static const QRegularExpression form(R"(^\d*([A-E])(\d+(\.\d+)?))");
    m_items.clear();
    for (const QString& item : text.split('+')) {
        const QRegularExpressionMatch match = form.match(item);
        // The first item that does not fit ends the parsing, and those before it are kept.
        // "2A10+B8" gives level 1 with diameter 10 and level 2 with diameter 8.
        if (!match.hasMatch())
            break;
        m_items.push_back({item, match.captured(1).at(0).unicode() - 'A' + 1, match.captured(2).toDouble()});
    }
}

void CVKStreamOp::writeInt2Stream(QDataStream& archive, int value)
{
    archive << qint32(value);
}

void PrecastStreamBar::writeStrBarToStream(QDataStream& archive, const QString& bar)
{
    archive << bar.toUtf8();
}
