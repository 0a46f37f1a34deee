/*
 * Replaces the 3-D bar lines of a project, member by member, with those of a JSON file. The whole
 * file is checked and converted before read() begins its edit, so one bad bar anywhere leaves the
 * model as it was. isReadable() goes through the same parsing without writing. Members that the
 * file does not name keep their lines.
 */
#include "host/CVKCalcDomainModel.h"

#include "ExchangeFiles.h"
#include "Host/store/Records.h"
#include "host/HXVService.h"
#include "host/ZNModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <cmath>
#include <set>

namespace {

Q_LOGGING_CATEGORY(lcBarLines, "tdr.barlines")

struct Line
{
    QString mark;
    double diameter;
    QJsonArray points;
};

struct Member
{
    qint64 objectId;
    std::vector<Line> lines;
};

bool isPoint(const QJsonValue& point)
{
    const QJsonArray coordinates = point.toArray();
    // isDouble() holds only for JSON numbers, so a text or null among the coordinates is refused
    // rather than read as 0.
    return coordinates.size() == 3
           && std::all_of(coordinates.begin(), coordinates.end(),
                          [](const QJsonValue& c) { return c.isDouble() && std::isfinite(c.toDouble()); });
}

/// Either the members, or why the file cannot be read.
struct Parsed
{
    std::vector<Member> members;
    QString failure;
};

QString lineFailure(const QJsonObject& line)
{
    const double diameter = line.value("diameter").toDouble();
    const QJsonArray points = line.value("points").toArray();
    // A diameter that is missing or not a number reads as 0 and is refused here as well. The
    // negated comparison also catches NaN, for which every comparison is false.
    if (!(diameter > 0) || !std::isfinite(diameter))
        return "a bar has no diameter";
    // The mark may be left out, and is then stored as an empty text; a number or null in its place
    // is refused.
    if (!line.value("mark").isUndefined() && !line.value("mark").isString())
        return "a bar's mark is not a text";
    if (points.size() < 2 || !std::all_of(points.begin(), points.end(), isPoint))
        return "a bar needs two points or more, of three numbers each";
    return {};
}

QString memberFailure(const QJsonObject& member)
{
    // Zero passes as an id; only a missing, unreadable or negative one is refused.
    if (const std::optional<qint64> id = host::idOf(member.value("edoId")); !id || *id < 0)
        return "a member has no drawn-object id";
    if (!member.value("bars").isArray())
        return "a member has no list of bars";
    for (const QJsonValue line : member.value("bars").toArray()) {
        if (const QString failure = lineFailure(line.toObject()); !failure.isEmpty())
            return failure;
    }
    return {};
}

Parsed parse(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {{}, error.errorString() + " at " + QString::number(error.offset)};
    if (!document.object().value("members").isArray())
        return {{}, "there is no list of members"};

    Parsed parsed;
    for (const QJsonValue value : document.object().value("members").toArray()) {
        const QJsonObject member = value.toObject();
        // The first failure discards the members read so far, so a caller gets either all of them
        // or none.
        if (const QString failure = memberFailure(member); !failure.isEmpty())
            return {{}, failure};
        // memberFailure() has already made sure that idOf() gives a value. The reference holds
        // only until the next emplace_back(), so it must not be kept beyond this round.
        Member& read = parsed.members.emplace_back(Member{*host::idOf(member.value("edoId")), {}});
        for (const QJsonValue line : member.value("bars").toArray()) {
            const QJsonObject bar = line.toObject();
            read.lines.push_back({bar.value("mark").toString(), bar.value("diameter").toDouble(),
                                  bar.value("points").toArray()});
        }
    }
    return parsed;
}

/// The lines of the file, or the reason why there are none for the project.
Parsed parseFile(const QString& path, IHXVModel* model)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // Refusing here lets read() use the table without a check of its own.
    if (!model->database()->GetTable(u"BarLine3d"))
        return {{}, "the project has no table for 3-D bar lines"};
    return parse(file.readAll());
}

} // namespace

bool TDRBarLine3Reader::isReadable() const
{
    return parseFile(m_path, m_service->model()).failure.isEmpty();
}

bool TDRBarLine3Reader::read()
{
    IHXVModel* model = m_service->model();
    const Parsed parsed = parseFile(m_path, model);
    if (!parsed.failure.isEmpty()) {
        qCWarning(lcBarLines).noquote() << printable(m_path) << printable(parsed.failure);
        return false;
    }
    vtx::CDBTable* table = model->database()->GetTable(u"BarLine3d");

    model->beginEdit();
    // Ends the edit on every way out of the function, an exception included.
    const auto endEdit = qScopeGuard([model] { model->endEdit(); });
    std::set<qint64> replaced;
    for (const Member& member : parsed.members) {
        // An unknown member is logged and skipped, and does not make the read fail.
        if (!model->drawObjManager()->findById(member.objectId)) {
            qCInfo(lcBarLines).noquote() << printable(m_path) << "passes over the member" << member.objectId
                                         << ", which is not in the project";
            continue;
        }
        // The old lines are erased only the first time that a member comes up. If the file lists
        // member 7 twice, with 2 and 3 bars, it ends up with 5 records; erasing each time would
        // leave 3. A member with an empty list of bars just loses its old lines.
        if (replaced.insert(member.objectId).second) {
            for (const HXVDBRecord old : table->Search(u"EdoID", member.objectId))
                old.erase();
        }
        for (const Line& line : member.lines) {
            // All points of a line go into one field as compact JSON, for example
            // [[0,0,0],[0,0,3000]].
            host::addRecord(
                *table,
                {{u"EdoID", member.objectId},
                 {u"Mark", line.mark},
                 {u"Diameter", line.diameter},
                 {u"Points", QString::fromUtf8(QJsonDocument(line.points).toJson(QJsonDocument::Compact))}});
        }
    }
    return true;
}
