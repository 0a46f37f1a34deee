#pragma once

#include "Host/store/Schema.h"
#include "support/Support.h"

namespace test {

/// One step on two small databases, declared in the notation of the schemas with " / " for a line break.
struct StepCase
{
    std::function<std::unique_ptr<HXVUpgradeExecutor>()> step;
    QString stored;
    /// The target before the step. "=" stands for the stored declaration.
    QString before;
    /// "Table Field Field", and what those fields hold afterwards: records apart by " / ", values by "|",
    /// null as "-", and a script in braces.
    std::vector<std::pair<QString, QString>> after;
    bool succeeds = true;
};

template <class Step>
std::unique_ptr<HXVUpgradeExecutor> make()
{
    return std::make_unique<Step>();
}

inline void declare(vtx::CDatabase& database, QString declaration)
{
    host::applySchema(database, declaration.replace(" / ", "\n"));
}

inline QString contents(const vtx::CDatabase& database, const QString& tableAndFields)
{
    QStringList fields = tableAndFields.split(' ');
    QStringList rows;
    for (const HXVDBRecord record : database.GetTable(fields.takeFirst())->GetAllRecords()) {
        QStringList values;
        for (const QString& field : qAsConst(fields)) {
            const QString script = record.getScript(field);
            values << (!script.isEmpty()      ? '{' + script + '}'
                       : record.isNull(field) ? "-"
                                              : record.getString(field));
        }
        rows << values.join('|');
    }
    return rows.join(" / ");
}

/// As the upgrader does.
inline bool run(HXVUpgradeExecutor& step, vtx::CDatabase& source, vtx::CDatabase& target)
{
    step.beforeFillShapeScript(&target, &source);
    step.setAllDB(&source, &target, HXVKSTWManager::getKSTW("SysInfo.ZVS"),
                  HXVKSTWManager::getKSTW("ModelInfo.ZVS"));
    return step.execUpgrade();
}

inline void check(const std::vector<StepCase>& cases)
{
    for (const StepCase& c : cases) {
        const auto step = c.step();
        SCOPED_TRACE(step->version() + ": " + c.stored + " -> " + c.before);
        vtx::CDatabase source;
        vtx::CDatabase target;
        declare(source, c.stored);
        declare(target, c.before == "=" ? c.stored : c.before);
        EXPECT_EQ(run(*step, source, target), c.succeeds);
        for (const auto& [query, expected] : c.after)
            EXPECT_EQ(contents(target, query), expected);
    }
}

} // namespace test
