/*
 * Checks the lookup between the GUIDs of the host's categories and the program's own integer ids,
 * in both directions. Several GUIDs can lead to one id, so the two lookups do not undo each other.
 * An unknown GUID gives -1, and an id without a GUID gives the all-zero one. The cases are written
 * as text, and two helpers turn text into a _GUID and back.
 */
#include "project/messages/TDRHalvarcCategoryManager.h"
#include "support/Support.h"

#include <QUuid>

namespace {

// Text that QUuid cannot parse becomes the all-zero GUID, so a mistyped case would look like an
// unknown category.
_GUID guidOf(const char* text)
{
    const QUuid uuid{QLatin1String(text)};
    _GUID guid{uuid.data1, uuid.data2, uuid.data3, {}};
    std::copy(std::begin(uuid.data4), std::end(uuid.data4), guid.Data4);
    return guid;
}

// QUuid writes lower case, and the expected texts are in upper case.
QString textOf(const _GUID& guid)
{
    const quint8* b = guid.Data4;
    return QUuid(guid.Data1, guid.Data2, guid.Data3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7])
        .toString()
        .toUpper();
}

const TDRHalvarcCategoryManager& categories()
{
    return *TDRHalvarcCategoryManager::getInstance();
}

TEST(CategoryMapTest, GivesTheOwnIdOfEachHostCategory)
{
    const std::pair<const char*, qint64> cases[] = {
        {"{044042E1-5B53-491B-A0B0-CE99576FC5FD}", 9},
        {"{44B425C7-7A16-4548-9F74-58A2AF45E3BB}", 0}, // entered twice
        {"{1311F60A-E477-4EA1-8181-5F06B6BC6000}", 0},
        {"{87605C72-7121-4E20-A3F4-46DFC5AFF378}", 198},
        {"{F9151660-0355-4B3A-8FC7-243485960752}", 3},
        {"{4FD4E855-64E2-4112-850D-CF171DF801DB}", 199},
        {"{8BDCE86E-4EFA-4F44-AEE9-80EE3259B0A3}", 6},
        {"{00000000-0000-0000-0000-000000000000}", -1},
        // One byte off an entry, in the first and in the last field.
        {"{044042E0-5B53-491B-A0B0-CE99576FC5FD}", -1},
        {"{044042E1-5B53-491B-A0B0-CE99576FC5FE}", -1},
        {"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", -1},
    };
    for (const auto& [guid, id] : cases)
        EXPECT_EQ(categories().findTDRCategoryId(guidOf(guid)), id) << guid;
}

TEST(CategoryMapTest, GivesTheHostCategoryThatSortsFirstByItsStoredBytes)
{
    // By the bytes as stored, the first field's lowest byte comes first: D9BF1A09 before 044042E1.
    const std::pair<qint64, const char*> cases[] = {
        {0, "{1311F60A-E477-4EA1-8181-5F06B6BC6000}"},   {1, "{24157446-3F7A-4296-AC94-3E2A82540D76}"},
        {2, "{FD9B5654-F647-470C-ACD1-B82058EE1AC6}"},   {3, "{F9151660-0355-4B3A-8FC7-243485960752}"},
        {4, "{1054C247-041C-463D-B303-EC42B0C54966}"},   {5, "{D44F87DE-681A-480B-AE17-7BAA339E39BF}"},
        {6, "{0354AC1F-68DE-4FC4-9BF9-C8C51E03A01F}"},   {7, "{2140130D-BAA4-4F7B-839D-D0A1128F9166}"},
        {8, "{3D314C4A-88AD-41FB-9E11-13A1BEC30C64}"},   {9, "{D9BF1A09-C4F1-4581-8A5C-E0E184433CFB}"},
        {10, "{24C6CF19-8E82-486F-B70D-63F132CA3600}"},  {17, "{BCF802EB-3459-4AB3-91C3-3124224A5CC9}"},
        {18, "{FF67245F-AF5A-4AB8-A769-72009A013B23}"},  {20, "{1E2A59A4-F258-4DA6-BB76-87C4D027B91A}"},
        {21, "{DA1D2C57-BF9D-4B6E-9AE1-4AB682927457}"},  {198, "{EBF58C05-E0A3-4F56-824A-81CB9445C0EC}"},
        {199, "{4FD4E855-64E2-4112-850D-CF171DF801DB}"}, {11, "{00000000-0000-0000-0000-000000000000}"},
        {-1, "{00000000-0000-0000-0000-000000000000}"},
    };
    for (const auto& [id, guid] : cases)
        EXPECT_EQ(textOf(categories().findNVACategoryId(id)), guid) << id;
}

TEST(CategoryMapTest, IsOneInstanceThatCopiesWhole)
{
    EXPECT_EQ(TDRHalvarcCategoryManager::getInstance(), TDRHalvarcCategoryManager::getInstance());
    // The copy must answer in both directions by itself. Its GUID for 4 is not the one listed
    // first for that id above, so the lookup has to know more than one GUID for it.
    const TDRHalvarcCategoryManager copy = categories();
    EXPECT_EQ(copy.findTDRCategoryId(guidOf("{A8D1277E-3372-493A-A8E6-F8062511B36A}")), 4);
    EXPECT_EQ(textOf(copy.findNVACategoryId(198)), "{EBF58C05-E0A3-4F56-824A-81CB9445C0EC}");
}

} // namespace
