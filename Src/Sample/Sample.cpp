/*
 * Makes sample projects: a builder draws floors and members into an empty project, and write()
 * runs it inside one edit and saves the outcome. gridBuilder() only returns such a builder, so
 * nothing is drawn before write() calls it.
 */
#include "Sample.h"

#include "Columns.h"
#include "Host/model/Project.h"
#include "Host/store/Records.h"
#include "Storey.h"

namespace sample {

Builder gridBuilder(int floors, int grid)
{
    return [floors, grid](IHXVService& service) {
        constexpr double kHeight = 3000;
        host::ModelBuilder builder(service.model());
        const Axes axes = Axes::even(grid, 6000);
        // Level 2 becomes 第3层 and starts at 2 * 3000 = 6000, right on top of the floor below.
        for (int level = 0; level < floors; ++level) {
            Storey storey(builder,
                          builder.addFloor(QStringLiteral("第%1层").arg(level + 1), level * kHeight, kHeight),
                          axes);
            storey.addColumns(storey.usualColumns());
            storey.addBeams(TElementType::Beam, Storey::EachBay);
            storey.addSlabs();
            storey.addSupportBars(TElementType::NegReinforcement);
        }
        markColumns(service);
    };
}

HXVResult write(const QString& path, const Builder& build)
{
    std::unique_ptr<IHXVProject> project = host::Project::createEmpty();
    if (!project)
        return HXVResult::failure("无法创建工作目录");

    HXVService service(std::move(project));
    {
        // The inner block ends the edit before save() runs.
        const host::ScopedEdit edit(*service.project()->database());
        service.project()->database()->GetTable(u"Floor")->ClearRecord();
        build(service);
        service.project()->update();
    }
    return service.project()->save(path, false, {}, {});
}

} // namespace sample
