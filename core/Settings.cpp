/*
 * Looks up a setting's stored name and default by using its Id directly as the index into one
 * constant table, without a search, so the argument must be one of the enumerators.
 */
#include "core/Settings.h"

namespace Settings {

namespace {

struct Row {
    Id id;
    const char *valueName;
    int fallback;
};

// In the order of Id.
constexpr Row kTable[] = {
    {TrayActive, "RxTrayIcon_Active", 0},
    {X, "x", 30},
    {Y, "y", 30},
    {Width, "width", 230},
    {Height, "height", 430},
    {SelectorSize, "cmbSelectorSize_Text", 14},
    {SampleSize, "cmbSampleSize_Text", 24},
};

constexpr bool inIdOrder()
{
    for (int i = 0; i < int(std::size(kTable)); ++i) {
        // Row 3, for example, must be Width; a row out of place fails the build.
        if (kTable[i].id != Id(i))
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "the table's rows stand in the order of Id");

} // namespace

QString valueName(Id id)
{
    return QString::fromLatin1(kTable[id].valueName);
}

int fallback(Id id)
{
    return kTable[id].fallback;
}

QString fallbackText(Id id)
{
    return QString::number(fallback(id));
}

} // namespace Settings
