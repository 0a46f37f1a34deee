/*
 * Keeps a fixed table of category GUIDs and ids and looks it up in both directions. The
 * constructor parses the texts once into a map sorted by the GUIDs' raw bytes, and the lookups
 * only read it. From GUID to id is a search by key; the way back walks the map, since several
 * GUIDs may share an id.
 */
#include "TDRHalvarcCategoryManager.h"

#include <QUuid>

namespace {

struct Entry
{
    const char* guid;
    qint64 id;
};

// In the BIM host's order. The fifth and the seventh are the same category.
constexpr Entry kCategories[] = {
    {"{044042E1-5B53-491B-A0B0-CE99576FC5FD}", 9},   {"{F149F014-699E-4B45-9846-75B299A79792}", 9},
    {"{57E1E3B5-4DD6-4D0C-A1B4-307DB3835384}", 9},   {"{D9BF1A09-C4F1-4581-8A5C-E0E184433CFB}", 9},
    {"{44B425C7-7A16-4548-9F74-58A2AF45E3BB}", 0},   {"{95557DFD-D5DC-42CE-97C9-C805F323056F}", 0},
    {"{44B425C7-7A16-4548-9F74-58A2AF45E3BB}", 0},   {"{CECD7489-6B5B-4BFE-84F6-0575C049FE35}", 0},
    {"{290562B3-2349-47DD-A6DD-66154F8D805A}", 0},   {"{1311F60A-E477-4EA1-8181-5F06B6BC6000}", 0},
    {"{6F04A00E-3221-43FB-B0C7-B3B7229A9256}", 198}, {"{EBF58C05-E0A3-4F56-824A-81CB9445C0EC}", 198},
    {"{87605C72-7121-4E20-A3F4-46DFC5AFF378}", 198}, {"{F9151660-0355-4B3A-8FC7-243485960752}", 3},
    {"{1E2A59A4-F258-4DA6-BB76-87C4D027B91A}", 20},  {"{DA1D2C57-BF9D-4B6E-9AE1-4AB682927457}", 21},
    {"{3D314C4A-88AD-41FB-9E11-13A1BEC30C64}", 8},   {"{D44F87DE-681A-480B-AE17-7BAA339E39BF}", 5},
    {"{FF67245F-AF5A-4AB8-A769-72009A013B23}", 18},  {"{24157446-3F7A-4296-AC94-3E2A82540D76}", 1},
    {"{3D1606CC-3C91-4E4D-9A69-BA057B149FE4}", 1},   {"{405A08B3-F0B9-4BD0-947F-8F390E2901F8}", 1},
    {"{AB9775AB-7C19-4375-91CC-6CEF4DB1C148}", 1},   {"{4FD4E855-64E2-4112-850D-CF171DF801DB}", 199},
    {"{0CCB2BFB-CFB2-4785-9808-10D71354C906}", 2},   {"{FD9B5654-F647-470C-ACD1-B82058EE1AC6}", 2},
    {"{6553BD78-75EA-428C-A950-316D42E37C94}", 2},   {"{24C6CF19-8E82-486F-B70D-63F132CA3600}", 10},
    {"{4D4CE82F-8E37-4F41-9D8B-91D0B8F007C1}", 10},  {"{29D502B1-CE41-42BD-8951-8C212E776537}", 7},
    {"{2140130D-BAA4-4F7B-839D-D0A1128F9166}", 7},   {"{9984E04F-EB43-4D92-95D4-5FEB49E7A38F}", 4},
    {"{A8D1277E-3372-493A-A8E6-F8062511B36A}", 4},   {"{1054C247-041C-463D-B303-EC42B0C54966}", 4},
    {"{251A28A2-0736-4F0E-A191-E6CA65687C19}", 4},   {"{BCF802EB-3459-4AB3-91C3-3124224A5CC9}", 17},
    {"{A8C85051-A1E3-409F-8CBF-24E52787A1E8}", 6},   {"{E566B82D-790B-4FC1-A881-0ECBB67397CC}", 6},
    {"{2AAF204C-B045-4ED2-99FA-B7A78418EFE2}", 6},   {"{0354AC1F-68DE-4FC4-9BF9-C8C51E03A01F}", 6},
    {"{8BDCE86E-4EFA-4F44-AEE9-80EE3259B0A3}", 6},
};

// QUuid turns a text that it cannot parse into the null UUID, so a mistyped entry would end up
// under the zero GUID without any error.
_GUID guidOf(const char* text)
{
    const QUuid uuid{QLatin1String(text)};
    _GUID guid{uuid.data1, uuid.data2, uuid.data3, {}};
    std::copy(std::begin(uuid.data4), std::end(uuid.data4), guid.Data4);
    return guid;
}

} // namespace

TDRHalvarcCategoryManager* TDRHalvarcCategoryManager::getInstance()
{
    // Built on the first call and alive until the program ends; callers must not delete it.
    static TDRHalvarcCategoryManager manager;
    return &manager;
}

TDRHalvarcCategoryManager::TDRHalvarcCategoryManager()
{
    for (const Entry& category : kCategories)
        m_ids.emplace(guidOf(category.guid), category.id); // the first entry of a GUID stays
}

qint64 TDRHalvarcCategoryManager::findTDRCategoryId(const _GUID& guid) const
{
    // lower_bound gives the first key that is not less than the GUID, which may be a greater one.
    // The second comparison rules that out, leaving only an equal key. Since 0 is a real id in the
    // table, callers must test for -1.
    const auto found = m_ids.lower_bound(guid);
    return found != m_ids.end() && !ByteOrder()(guid, found->first) ? found->second : -1;
}

_GUID TDRHalvarcCategoryManager::findNVACategoryId(qint64 ownId) const
{
    // The walk follows byte order, not the table's. On a little-endian machine {FD9B5654-…} starts
    // with the byte 54 and {0CCB2BFB-…} with FB, so id 2 gives the former although the latter is
    // listed first.
    for (const auto& [guid, id] : m_ids) {
        if (id == ownId)
            return guid;
    }
    return {};
}
